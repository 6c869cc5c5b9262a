#include "check/date_reader.h"
