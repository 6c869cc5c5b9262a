// advapi32's registry functions are loaded for a fix or an undo only.
#include "dfcheck/win32/windows_registry.h"

#include <vector>

#include "dfcheck/win32/system_error.h"
#include "platform/system_dll.h"
#include "platform/text_convert.h"

namespace dfcheck {
namespace {

constexpr wchar_t kSavedKey[] = L"Software\\DateFormatCheck";
constexpr wchar_t kInternationalKey[] = L"Control Panel\\International";

// Calls advapi32's function; ERROR_PROC_NOT_FOUND when it cannot be had.
//   CallAdvapi32<decltype(&::RegCloseKey)>("RegCloseKey", key)
template <typename Function, typename... Arguments>
LSTATUS CallAdvapi32(const char* name, Arguments... arguments) {
  const auto function = platform::SystemFunction<Function>(platform::SystemDll::Advapi32, name);
  return function != nullptr ? function(arguments...) : ERROR_PROC_NOT_FOUND;
}

class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_ != nullptr) CallAdvapi32<decltype(&::RegCloseKey)>("RegCloseKey", key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  HKEY* Out() { return &key_; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// A REG_SZ value, whatever its length; a value of another kind is a failure.
Failure ReadText(HKEY key, const std::wstring& name, std::optional<std::string>& text) {
  text.reset();
  DWORD type = 0;
  DWORD size = 0;
  LSTATUS status = CallAdvapi32<decltype(&::RegQueryValueExW)>(
      "RegQueryValueExW", key, name.c_str(), nullptr, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) return {};
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  if (type != REG_SZ) return "it is not text";
  // The data need not end in a NUL; the buffer has room for one.
  std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
  status = CallAdvapi32<decltype(&::RegQueryValueExW)>("RegQueryValueExW", key, name.c_str(),
                                                       nullptr, &type,
                                                       reinterpret_cast<BYTE*>(data.data()), &size);
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  if (type != REG_SZ) return "it is not text";
  text = Utf8FromWide(std::wstring_view(data.data()));
  return {};
}

Failure OpenKey(const wchar_t* path, REGSAM access, Key& key, bool& exists) {
  const LSTATUS status = CallAdvapi32<decltype(&::RegOpenKeyExW)>(
      "RegOpenKeyExW", HKEY_CURRENT_USER, path, 0, access, key.Out());
  exists = status == ERROR_SUCCESS;
  if (exists || status == ERROR_FILE_NOT_FOUND) return {};
  return SystemErrorText(static_cast<DWORD>(status));
}

Failure WriteText(const wchar_t* path, std::string_view name, const std::string& value) {
  Key key;
  LSTATUS status = CallAdvapi32<decltype(&::RegCreateKeyExW)>("RegCreateKeyExW", HKEY_CURRENT_USER,
                                                              path, 0, nullptr, 0, KEY_SET_VALUE,
                                                              nullptr, key.Out(), nullptr);
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  const std::wstring wideName = WideFromUtf8(name);
  const std::wstring data = WideFromUtf8(value);
  status = CallAdvapi32<decltype(&::RegSetValueExW)>(
      "RegSetValueExW", key.Get(), wideName.c_str(), 0, REG_SZ,
      reinterpret_cast<const BYTE*>(data.c_str()),
      static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  return {};
}

// Every value of the key, by name, with its text when it is text.
Failure ReadValues(HKEY key, SavedKey& values) {
  DWORD count = 0, longestName = 0, longestData = 0;
  LSTATUS status = CallAdvapi32<decltype(&::RegQueryInfoKeyW)>(
      "RegQueryInfoKeyW", key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
      &longestName, &longestData, nullptr, nullptr);
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  std::vector<wchar_t> name(longestName + 1);
  for (DWORD index = 0; index < count; ++index) {
    DWORD nameLength = longestName + 1;
    status = CallAdvapi32<decltype(&::RegEnumValueW)>(
        "RegEnumValueW", key, index, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
    const std::wstring wideName(name.data(), nameLength);
    std::optional<std::string> text;
    if (!ReadText(key, wideName, text).empty()) text.reset();  // not text
    values.values[Utf8FromWide(wideName)] = text;
  }
  return {};
}

}  // namespace

Failure WindowsSettingsStore::ReadStoredValue(UserItem item, std::optional<std::string>& text) {
  text.reset();
  Key key;
  bool exists = false;
  const Failure failure = OpenKey(kInternationalKey, KEY_QUERY_VALUE, key, exists);
  if (!failure.empty() || !exists) return failure;
  return ReadText(key.Get(), WideFromUtf8(ValueName(item)), text);
}

Failure WindowsSettingsStore::SetStoredValue(UserItem item, const std::string& value) {
  return WriteText(kInternationalKey, ValueName(item), value);
}

Failure WindowsSettingsStore::RemoveStoredValue(UserItem item) {
  Key key;
  bool exists = false;
  const Failure failure = OpenKey(kInternationalKey, KEY_SET_VALUE, key, exists);
  if (!failure.empty() || !exists) return failure;
  const LSTATUS status = CallAdvapi32<decltype(&::RegDeleteValueW)>(
      "RegDeleteValueW", key.Get(), WideFromUtf8(ValueName(item)).c_str());
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return {};
  return SystemErrorText(static_cast<DWORD>(status));
}

std::string WindowsSettingsStore::StoredLocation() { return "HKCU\\Control Panel\\International"; }

Failure WindowsSettingsStore::ReadSaved(SavedKey& saved) {
  saved = {};
  Key key;
  const Failure failure = OpenKey(kSavedKey, KEY_QUERY_VALUE, key, saved.exists);
  if (!failure.empty() || !saved.exists) return failure;
  return ReadValues(key.Get(), saved);
}

Failure WindowsSettingsStore::SaveValue(std::string_view name, const std::string& text) {
  return WriteText(kSavedKey, name, text);
}

// With any key that was made under it.
Failure WindowsSettingsStore::RemoveSaved() {
  const LSTATUS status =
      CallAdvapi32<decltype(&::RegDeleteTreeW)>("RegDeleteTreeW", HKEY_CURRENT_USER, kSavedKey);
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return {};
  return SystemErrorText(static_cast<DWORD>(status));
}

std::string WindowsSettingsStore::SavedLocation() { return "HKCU\\Software\\DateFormatCheck"; }

}  // namespace dfcheck
