#include "check/eras.h"
