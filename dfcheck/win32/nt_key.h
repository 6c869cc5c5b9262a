// A registry key opened by its kernel name through ntdll, which every
// process has loaded: reads that a plain check makes without advapi32.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace dfcheck {

class NtKey {
 public:
  NtKey() = default;
  ~NtKey();
  NtKey(const NtKey&) = delete;
  NtKey& operator=(const NtKey&) = delete;

  // "\Registry\Machine\Software\..." or "\Registry\User\<SID>\..."; false
  // when the key cannot be opened, absent or not.
  bool Open(const std::wstring& path, ACCESS_MASK access);
  // A REG_DWORD value; nothing where it is absent or of another kind.
  std::optional<DWORD> Dword(const std::wstring& name);

 private:
  HANDLE key_ = nullptr;
};

}  // namespace dfcheck
