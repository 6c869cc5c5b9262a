// A value's data under HKCU\Control Panel\International byte for byte, as
// hex, for the tests of what dfcheck puts back: "reg export" would show a
// text only up to its first NUL, and no odd last byte.
//
// reg_data.exe get NAME       prints the REG_SZ data as hex, or "absent"
// reg_data.exe set NAME HEX   stores those bytes as REG_SZ data
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kKey[] = L"Control Panel\\International";

int Get(const wchar_t* name) {
  DWORD type = 0, size = 0;
  LSTATUS status =
      RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) return std::puts("absent"), 0;
  std::string data(size, '\0');
  status = RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                        data.data(), &size);
  if (status != ERROR_SUCCESS || type != REG_SZ) return 2;
  for (DWORD i = 0; i < size; ++i) std::printf("%02x", static_cast<unsigned char>(data[i]));
  std::puts("");
  return 0;
}

int Set(const wchar_t* name, const std::wstring& hex) {
  std::string data;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    data += static_cast<char>(std::stoi(std::wstring(hex, i, 2), nullptr, 16));
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return 2;
  const LSTATUS status =
      RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.data()),
                     static_cast<DWORD>(data.size()));
  RegCloseKey(key);
  return status == ERROR_SUCCESS ? 0 : 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring(argv[1]) == L"get") return Get(argv[2]);
  if (argc == 4 && std::wstring(argv[1]) == L"set") return Set(argv[2], argv[3]);
  std::fputs("usage: reg_data get NAME | set NAME HEX\n", stderr);
  return 2;
}
