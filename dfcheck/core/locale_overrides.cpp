#include "dfcheck/core/locale_overrides.h"

#include <cstring>

namespace dfcheck {

int LocaleOverrides::GetLocaleInfoA(platform::LocaleId locale, std::uint32_t item, char* buffer,
                                    int size) {
  const auto found = items_.find(item);
  if (found == items_.end()) return Forwarding::GetLocaleInfoA(locale, item, buffer, size);
  const std::string& text = found->second;
  const std::size_t needed = text.size() + 1;
  if (size <= 0 || needed > static_cast<std::size_t>(size)) return 0;  // does not fit
  std::memcpy(buffer, text.c_str(), needed);
  return static_cast<int>(needed);
}

}  // namespace dfcheck
