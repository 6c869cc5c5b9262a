// The eras of the thread locale's optional calendar, for years written in
// an era.
#pragma once

#include "platform/platform.h"
#include "settings/regional_settings.h"

// When the optional calendar of the thread's locale is an era calendar,
// fills table with its first seven eras: names in the calendar's order, the
// n-th offset beside the n-th name; unused entries get an empty Name and the
// offset -1. Under any other calendar the table keeps what it holds.
void LoadEraTable(platform::Platform& system, TEraTable& table);
