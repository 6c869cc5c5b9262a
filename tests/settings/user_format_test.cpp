// A user format changed as the regional settings panel changes it, in the
// program's own process (Wine never shows a running process a change made
// in another), reaches the records at the next reload.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "check/date_check.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"
#include "settings/settings_load.h"

namespace {

// One item of the user's format, set for the object's lifetime.
class UserFormat {
 public:
  UserFormat(LCTYPE item, const std::wstring& value) : item_(item) {
    wchar_t saved[256];
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, item, saved, 256) > 0) saved_ = saved;
    taken_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value.c_str()) != 0;
  }
  ~UserFormat() {
    if (taken_) SetLocaleInfoW(LOCALE_USER_DEFAULT, item_, saved_.c_str());
  }
  UserFormat(const UserFormat&) = delete;
  UserFormat& operator=(const UserFormat&) = delete;

  bool Taken() const { return taken_; }

 private:
  LCTYPE item_;
  std::wstring saved_;
  bool taken_ = false;
};

TEST(UserFormat, NextReloadTakesTheChangedFormat) {
  // Wine holds at most 79 characters of a short date pattern: it refuses a
  // longer one, so none can outgrow the load's 256-byte buffer.
  const std::wstring kLongest = L"yyyy/MM/" + std::wstring(71, L'd');
  const struct {
    const char* name;
    LCTYPE item;
    std::wstring value;
    bool taken;
    std::string datePattern;
    char dateSep;
    DialogKind outcome;
  } kCases[] = {
      {"day first", LOCALE_SSHORTDATE, L"dd/MM/yyyy", true, "dd/MM/yyyy", '/', DialogKind::Error},
      {"dashes", LOCALE_SSHORTDATE, L"yyyy-MM-dd", true, "yyyy-MM-dd", '-', DialogKind::Error},
      {"year first", LOCALE_SSHORTDATE, L"yyyy/MM/dd", true, "yyyy/MM/dd", '/',
       DialogKind::Information},
      {"month first", LOCALE_SSHORTDATE, L"M/d/yy", true, "M/d/yy", '/', DialogKind::Error},
      {"the longest pattern Wine holds", LOCALE_SSHORTDATE, kLongest, true,
       "yyyy/MM/" + std::string(71, 'd'), '/', DialogKind::Information},
      {"a pattern too long for the buffer is refused", LOCALE_SSHORTDATE,
       L"dd/MM/" + std::wstring(250, L'y'), false, "yyyy/M/d", '/', DialogKind::Information},
      // The Taiwan calendar counts years in its era 民國 from 1912: 2017
      // reads as the era year, 3928, which is still a valid year.
      {"the Taiwan calendar", LOCALE_ICALENDARTYPE, L"4", true, "eeee/M/d", '/',
       DialogKind::Information},
  };
  platform::Platform& system = platform::System();
  TLoadedRecords loaded = LoadRegionalSettings(system);
  const TRegionalRecords& records = loaded.Records();
  ASSERT_EQ(records.RegionalSettings.DatePattern, "yyyy/M/d")
      << "the prefix holds a changed format";

  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    {
      const UserFormat format(c.item, c.value);
      EXPECT_EQ(format.Taken(), c.taken);
      ReloadRegionalSettings(system, loaded);
      EXPECT_EQ(records.RegionalSettings.DatePattern, c.datePattern);
      EXPECT_EQ(records.RegionalSettings.DateSep, c.dateSep);
      EXPECT_EQ(CheckDateFormat(system, records).kind, c.outcome);
    }
    ReloadRegionalSettings(system, loaded);
    EXPECT_EQ(records.RegionalSettings.DatePattern, "yyyy/M/d") << "not restored";
  }
}

}  // namespace
