#include "dfcheck/core/locale_overrides.h"

namespace dfcheck {

int LocaleOverrides::GetLocaleInfoA(platform::LocaleId locale, std::uint32_t item, char* buffer,
                                    int size) {
  const auto found = items_.find(item);
  if (found == items_.end()) return Forwarding::GetLocaleInfoA(locale, item, buffer, size);
  return platform::AnswerLocaleText(found->second, buffer, size);
}

}  // namespace dfcheck
