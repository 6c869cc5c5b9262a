// A locale that a test fills item by item, for unit tests of the settings
// load. The date reader's calls go on to the system, except the character
// length, which follows the fake's own rule (2 bytes, 1 at the end of the
// text) so that tests run the same natively and under Wine. Counts every
// national-language call.
#pragma once

#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/forwarding_platform.h"

class FakeLocale final : public ForwardingPlatform {
 public:
  struct LeadByteRange {
    std::uint8_t first, last;
  };

  // The thread's locale, and what SetThreadLocale(LOCALE_USER_DEFAULT) makes it.
  platform::LocaleId threadLocale = 0x0409;
  platform::LocaleId userDefaultLocale = 0x0409;
  std::uint32_t ansiCodePage = 1252;
  std::uint32_t platformId = 2;
  bool stringTypesFail = false;

  // An item that the locale answers with text, whatever the buffer; it does
  // not fit a buffer smaller than the text and its NUL. Items never
  // answered are unanswered.
  void Answer(std::uint32_t item, std::string text) { items_[item] = std::move(text); }
  // The values that one calendar gives for one information type; the
  // enumeration of a pair never set fails.
  void SetCalendar(std::uint32_t calendar, std::uint32_t calType, std::vector<std::string> values) {
    calendars_[{calendar, calType}] = std::move(values);
  }
  // Up to six lead-byte ranges; GetCPInfo fails for a code page never set.
  void SetCodePage(std::uint32_t codePage, const std::vector<LeadByteRange>& ranges) {
    platform::CodePageLeadBytes& leadBytes = codePages_[codePage];
    leadBytes = {};
    for (std::size_t i = 0; i < ranges.size() && i < 6; ++i) {
      leadBytes.ranges[2 * i] = ranges[i].first;
      leadBytes.ranges[2 * i + 1] = ranges[i].last;
    }
  }
  // The CT_CTYPE2 type of one byte; every other byte types as 0.
  void SetStringType(std::uint8_t byte, std::uint16_t type) { stringTypes_[byte] = type; }
  void SetSystemMetric(int index, int value) { metrics_[index] = value; }

  // Calls made so far to one function, by its Windows name, and in all.
  int CallsTo(const std::string& function) const {
    const auto found = calls_.find(function);
    return found == calls_.end() ? 0 : found->second;
  }
  int Calls() const {
    return std::accumulate(calls_.begin(), calls_.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
  }
  // The items asked of GetLocaleInfoA so far, in the order asked.
  const std::vector<std::uint32_t>& ItemsAsked() const { return itemsAsked_; }
  void ResetCounts() {
    calls_.clear();
    itemsAsked_.clear();
  }

  std::size_t CharLength(const std::string& text, std::size_t pos) override {
    Count("CharNextA");
    return pos + 1 < text.size() ? 2 : 1;
  }
  platform::LocaleId GetThreadLocale() override {
    Count("GetThreadLocale");
    return threadLocale;
  }
  bool SetThreadLocale(platform::LocaleId locale) override {
    Count("SetThreadLocale");
    threadLocale = locale == platform::kLocaleUserDefault ? userDefaultLocale : locale;
    return true;
  }
  int GetLocaleInfoA(platform::LocaleId, std::uint32_t item, char* buffer, int size) override {
    Count("GetLocaleInfoA");
    itemsAsked_.push_back(item);
    const auto found = items_.find(item);
    return found == items_.end() ? 0 : platform::AnswerLocaleText(found->second, buffer, size);
  }
  bool EnumCalendarInfoA(const std::function<bool(const char*)>& each, platform::LocaleId,
                         std::uint32_t calendar, std::uint32_t calType) override {
    Count("EnumCalendarInfoA");
    const auto found = calendars_.find({calendar, calType});
    if (found == calendars_.end()) return false;
    for (const std::string& value : found->second)
      if (!each(value.c_str())) break;
    return true;
  }
  bool GetCPInfo(std::uint32_t codePage, platform::CodePageLeadBytes& leadBytes) override {
    Count("GetCPInfo");
    const auto found = codePages_.find(codePage);
    if (found == codePages_.end()) return false;
    leadBytes = found->second;
    return true;
  }
  std::uint32_t GetACP() override {
    Count("GetACP");
    return ansiCodePage;
  }
  bool GetStringTypeExA(platform::LocaleId, std::uint32_t infoType, const char* source, int count,
                        std::uint16_t* types) override {
    Count("GetStringTypeExA");
    if (stringTypesFail || infoType != platform::kCtType2) return false;
    for (int i = 0; i < count; ++i) {
      const auto found = stringTypes_.find(static_cast<std::uint8_t>(source[i]));
      types[i] = found == stringTypes_.end() ? 0 : found->second;
    }
    return true;
  }
  int GetSystemMetrics(int index) override {
    Count("GetSystemMetrics");
    const auto found = metrics_.find(index);
    return found == metrics_.end() ? 0 : found->second;
  }
  std::uint32_t PlatformId() override {
    Count("GetVersionExA");
    return platformId;
  }

 private:
  void Count(const std::string& function) { ++calls_[function]; }

  std::map<std::uint32_t, std::string> items_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::string>> calendars_;
  std::map<std::uint32_t, platform::CodePageLeadBytes> codePages_;
  std::map<std::uint8_t, std::uint16_t> stringTypes_;
  std::map<int, int> metrics_;
  std::map<std::string, int> calls_;
  std::vector<std::uint32_t> itemsAsked_;
};
