#include "check/date_check.h"
