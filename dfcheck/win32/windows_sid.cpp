#include "dfcheck/win32/windows_sid.h"

#include <winternl.h>

#include "dfcheck/win32/owned_handle.h"

extern "C" {
NTSTATUS NTAPI NtOpenProcessToken(HANDLE process, ACCESS_MASK access, HANDLE* token);
NTSTATUS NTAPI NtQueryInformationToken(HANDLE token, TOKEN_INFORMATION_CLASS kind, void* data,
                                       ULONG size, ULONG* returned);
}

namespace dfcheck {

TokenUserSid::TokenUserSid() {
  OwnedNtHandle token;
  if (NtOpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Out()) < 0) return;
  ULONG size = 0;
  known_ = NtQueryInformationToken(token.Get(), TokenUser, buffer_, sizeof buffer_, &size) >= 0;
}

SID* TokenUserSid::Get() {
  return known_ ? static_cast<SID*>(reinterpret_cast<TOKEN_USER*>(buffer_)->User.Sid) : nullptr;
}

std::wstring SidText(SID& sid) {
  UNICODE_STRING text{};
  if (RtlConvertSidToUnicodeString(&text, &sid, TRUE) < 0) return {};
  std::wstring result(text.Buffer, text.Length / sizeof(wchar_t));
  RtlFreeUnicodeString(&text);
  return result;
}

std::wstring UserRegistryPath() {
  TokenUserSid user;
  if (user.Get() == nullptr) return {};
  const std::wstring sid = SidText(*user.Get());
  return sid.empty() ? std::wstring() : L"\\Registry\\User\\" + sid;
}

}  // namespace dfcheck
