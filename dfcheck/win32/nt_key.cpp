#include "dfcheck/win32/nt_key.h"

#include <winternl.h>

#include <cstring>

extern "C" {
NTSTATUS NTAPI NtOpenKey(HANDLE* key, ACCESS_MASK access, OBJECT_ATTRIBUTES* attributes);
NTSTATUS NTAPI NtQueryValueKey(HANDLE key, UNICODE_STRING* name, int kind, void* data, ULONG size,
                               ULONG* returned);
}

namespace dfcheck {
namespace {

constexpr int kKeyValuePartialInformation = 2;

// KEY_VALUE_PARTIAL_INFORMATION with room for a DWORD.
struct PartialValue {
  ULONG titleIndex, type, length;
  unsigned char data[sizeof(DWORD)];
};

UNICODE_STRING NameOf(const std::wstring& text) {
  const auto bytes = static_cast<USHORT>(text.size() * sizeof(wchar_t));
  return {bytes, bytes, const_cast<wchar_t*>(text.c_str())};
}

}  // namespace

bool NtKey::Open(const std::wstring& path, ACCESS_MASK access) {
  UNICODE_STRING name = NameOf(path);
  OBJECT_ATTRIBUTES attributes{};
  InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, nullptr, nullptr);
  return NtOpenKey(key_.Out(), access, &attributes) >= 0;
}

std::optional<DWORD> NtKey::Dword(const std::wstring& name) {
  UNICODE_STRING valueName = NameOf(name);
  PartialValue value{};
  ULONG returned = 0;
  if (NtQueryValueKey(key_.Get(), &valueName, kKeyValuePartialInformation, &value, sizeof value,
                      &returned) < 0 ||
      value.type != REG_DWORD || value.length != sizeof(DWORD))
    return std::nullopt;
  DWORD number;
  std::memcpy(&number, value.data, sizeof number);
  return number;
}

}  // namespace dfcheck
