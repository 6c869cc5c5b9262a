#include "check/text_scan.h"
