#include "dfcheck/win32/windows_registry.h"

#include <vector>

#include "dfcheck/core/registry_paths.h"
#include "dfcheck/win32/nt_key.h"
#include "dfcheck/win32/owned_handle.h"
#include "dfcheck/win32/system_error.h"
#include "dfcheck/win32/windows_sid.h"
#include "platform/system_dll.h"
#include "platform/text_convert.h"

namespace dfcheck {
namespace {

// Calls advapi32's function; ERROR_PROC_NOT_FOUND when it cannot be had.
//   CallAdvapi32<decltype(&::RegCloseKey)>("RegCloseKey", key)
template <typename Function, typename... Arguments>
LSTATUS CallAdvapi32(const char* name, Arguments... arguments) {
  const auto function = platform::SystemFunction<Function>(platform::SystemDll::Advapi32, name);
  return function != nullptr ? function(arguments...) : ERROR_PROC_NOT_FOUND;
}

Failure StatusText(LSTATUS status) {
  if (status == ERROR_SUCCESS) return std::nullopt;
  return SystemErrorText(static_cast<DWORD>(status));
}

constexpr SystemError kNotText{SystemError::Kind::NotText, {}, 0};

struct CloseKey {
  void operator()(HKEY key) const { CallAdvapi32<decltype(&::RegCloseKey)>("RegCloseKey", key); }
};
using Key = Owned<HKEY, CloseKey>;

// A REG_SZ value's data byte for byte; a value of another kind is a failure.
Failure ReadData(HKEY key, const std::wstring& name, StoredValue& value) {
  value.reset();
  DWORD type = 0;
  DWORD size = 0;
  LSTATUS status = CallAdvapi32<decltype(&::RegQueryValueExW)>(
      "RegQueryValueExW", key, name.c_str(), nullptr, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
  if (status != ERROR_SUCCESS) return StatusText(status);
  if (type != REG_SZ) return kNotText;
  std::string bytes(size, '\0');
  status = CallAdvapi32<decltype(&::RegQueryValueExW)>(
      "RegQueryValueExW", key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()),
      &size);
  if (status != ERROR_SUCCESS) return StatusText(status);
  if (type != REG_SZ) return kNotText;
  bytes.resize(size);
  value = RegistryData{bytes};
  return std::nullopt;
}

Failure OpenKey(std::string_view path, REGSAM access, Key& key, bool& exists) {
  const LSTATUS status = CallAdvapi32<decltype(&::RegOpenKeyExW)>(
      "RegOpenKeyExW", HKEY_CURRENT_USER, WideFromUtf8(path).c_str(), 0, access, key.Out());
  exists = status == ERROR_SUCCESS;
  if (exists || status == ERROR_FILE_NOT_FOUND) return std::nullopt;
  return StatusText(status);
}

Failure ReadValue(std::string_view path, std::string_view name, StoredValue& value) {
  value.reset();
  Key key;
  bool exists = false;
  if (Failure failure = OpenKey(path, KEY_QUERY_VALUE, key, exists); failure || !exists)
    return failure;
  return ReadData(key.Get(), WideFromUtf8(name), value);
}

Failure WriteData(std::string_view path, std::string_view name, const RegistryData& data) {
  Key key;
  const LSTATUS status = CallAdvapi32<decltype(&::RegCreateKeyExW)>(
      "RegCreateKeyExW", HKEY_CURRENT_USER, WideFromUtf8(path).c_str(), 0, nullptr, 0,
      KEY_SET_VALUE, nullptr, key.Out(), nullptr);
  if (status != ERROR_SUCCESS) return StatusText(status);
  return StatusText(CallAdvapi32<decltype(&::RegSetValueExW)>(
      "RegSetValueExW", key.Get(), WideFromUtf8(name).c_str(), 0, REG_SZ,
      reinterpret_cast<const BYTE*>(data.bytes.data()), static_cast<DWORD>(data.bytes.size())));
}

Failure RemoveValue(std::string_view path, std::string_view name) {
  Key key;
  bool exists = false;
  if (Failure failure = OpenKey(path, KEY_SET_VALUE, key, exists); failure || !exists)
    return failure;
  const LSTATUS status = CallAdvapi32<decltype(&::RegDeleteValueW)>("RegDeleteValueW", key.Get(),
                                                                    WideFromUtf8(name).c_str());
  return status == ERROR_FILE_NOT_FOUND ? std::nullopt : StatusText(status);
}

// Every value of the key, by name, with its data when it is text.
Failure ReadValues(HKEY key, KeyValues& values) {
  DWORD subkeys = 0, count = 0, longestName = 0;
  LSTATUS status = CallAdvapi32<decltype(&::RegQueryInfoKeyW)>(
      "RegQueryInfoKeyW", key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &count,
      &longestName, nullptr, nullptr, nullptr);
  if (status != ERROR_SUCCESS) return StatusText(status);
  values.hasSubkeys = subkeys != 0;
  std::vector<wchar_t> name(longestName + 1);
  for (DWORD index = 0; index < count; ++index) {
    DWORD nameLength = longestName + 1;
    status = CallAdvapi32<decltype(&::RegEnumValueW)>(
        "RegEnumValueW", key, index, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) return StatusText(status);
    const std::wstring wideName(name.data(), nameLength);
    StoredValue data;
    if (ReadData(key, wideName, data)) data.reset();  // not text
    values.values[Utf8FromWide(wideName)] = data;
  }
  return std::nullopt;
}

// Deletes the key where it holds no value and no subkey.
Failure RemoveIfEmpty(std::string_view path) {
  Key key;
  bool exists = false;
  if (Failure failure = OpenKey(path, KEY_QUERY_VALUE, key, exists); failure || !exists)
    return failure;
  KeyValues values;
  if (Failure failure = ReadValues(key.Get(), values)) return failure;
  if (!values.values.empty() || values.hasSubkeys) return std::nullopt;
  const LSTATUS status = CallAdvapi32<decltype(&::RegDeleteKeyW)>(
      "RegDeleteKeyW", HKEY_CURRENT_USER, WideFromUtf8(path).c_str());
  return status == ERROR_FILE_NOT_FOUND ? std::nullopt : StatusText(status);
}

// The policy's DWORD under a root's policy key, by kernel name.
std::optional<std::uint32_t> PolicyUnder(const std::wstring& root) {
  NtKey key;
  // The machine's policies are in its 64-bit view, which 32-bit dfcheck asks for.
  if (!key.Open(root + L"\\" + WideFromUtf8(kPolicyKey), KEY_QUERY_VALUE | KEY_WOW64_64KEY))
    return std::nullopt;
  return key.Dword(WideFromUtf8(kPolicyValue));
}

}  // namespace

Failure WindowsSettingsStore::ReadStoredValue(UserItem item, StoredValue& value) {
  return ReadValue(kInternationalKey, ValueName(item), value);
}

Failure WindowsSettingsStore::WriteStoredValue(UserItem item, const RegistryData& data) {
  return WriteData(kInternationalKey, ValueName(item), data);
}

Failure WindowsSettingsStore::RemoveStoredValue(UserItem item) {
  return RemoveValue(kInternationalKey, ValueName(item));
}

Failure WindowsSettingsStore::ReadLocaleName(StoredValue& value) {
  return ReadValue(kInternationalKey, kLocaleNameValue, value);
}

Failure WindowsSettingsStore::ReadSaved(SavedPlace place, KeyValues& saved) {
  saved = {};
  Key key;
  if (Failure failure = OpenKey(CopyKey(place), KEY_QUERY_VALUE, key, saved.exists);
      failure || !saved.exists)
    return failure;
  return ReadValues(key.Get(), saved);
}

Failure WindowsSettingsStore::WriteSavedValue(SavedPlace place, std::string_view name,
                                              const RegistryData& data) {
  return WriteData(CopyKey(place), name, data);
}

Failure WindowsSettingsStore::RemoveSavedValue(SavedPlace place, std::string_view name) {
  return RemoveValue(CopyKey(place), name);
}

Failure WindowsSettingsStore::RemoveEmptySavedKeys() {
  if (Failure failure = RemoveIfEmpty(kCopyKey)) return failure;
  return RemoveIfEmpty(kLegacyCopyKey);
}

Failure WindowsSettingsStore::ReadOverridePolicy(PolicyValues& values) {
  values.machine = PolicyUnder(L"\\Registry\\Machine");
  const std::wstring user = UserRegistryPath();
  values.user = user.empty() ? std::nullopt : PolicyUnder(user);
  return std::nullopt;
}

}  // namespace dfcheck
