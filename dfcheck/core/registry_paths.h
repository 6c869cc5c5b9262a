// The keys that dfcheck reads and writes, under HKEY_CURRENT_USER (and
// the policy under HKEY_LOCAL_MACHINE too), as paths below the root.
#pragma once

#include <string>
#include <string_view>

#include "dfcheck/core/host.h"

namespace dfcheck {

inline constexpr std::string_view kInternationalKey = "Control Panel\\International";
inline constexpr std::string_view kLegacyCopyKey = "Software\\DateFormatCheck";
inline constexpr std::string_view kCopyKey = "Software\\DateFormatCheck\\SavedSettings";
inline constexpr std::string_view kPolicyKey =
    "Software\\Policies\\Microsoft\\Control Panel\\International";
inline constexpr std::string_view kPolicyValue = "PreventUserOverrides";
inline constexpr std::string_view kLocaleNameValue = "LocaleName";

constexpr std::string_view CopyKey(SavedPlace place) {
  return place == SavedPlace::Copy ? kCopyKey : kLegacyCopyKey;
}

// A key of the user's as the texts name it: "HKCU\Control Panel\International".
inline std::string UserKeyText(std::string_view path) { return "HKCU\\" + std::string(path); }

}  // namespace dfcheck
