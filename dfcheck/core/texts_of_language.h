// The texts of each language, in a file of their own each.
#pragma once

#include <string_view>

#include "dfcheck/core/texts.h"

namespace dfcheck {

std::string_view EnglishText(Text text);
std::string_view ChineseText(Text text);

}  // namespace dfcheck
