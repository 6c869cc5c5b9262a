#include "check/calendar.h"
