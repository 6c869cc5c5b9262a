// A date and time as one double: the whole part counts days from
// 30 December 1899 (day 0), the fraction is the time of day as a part of
// 86,400,000 ms. Before day 0 the time of day is subtracted instead of added:
// -1.25 is 06:00 on 29 December 1899. Range: 1 January 0001 (day -693593)
// to 31 December 9999 (day 2958465).
#pragma once

using DateValue = double;
