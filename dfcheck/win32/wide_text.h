// UTF-8, the core's texts, to and from the UTF-16 of the wide API.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/text_convert.h"

namespace dfcheck {

inline std::string Utf8(std::wstring_view text) { return CodePageFromWide(CP_UTF8, text); }
inline std::wstring Wide(std::string_view text) { return WideFromCodePage(CP_UTF8, text); }

}  // namespace dfcheck
