// A registry key opened by its kernel name through ntdll, which every
// process has loaded: reads that a plain check makes without advapi32.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "dfcheck/win32/owned_handle.h"

namespace dfcheck {

class NtKey {
 public:
  // "\Registry\Machine\Software\..." or "\Registry\User\<SID>\..."; false
  // when the key cannot be opened, absent or not.
  bool Open(const std::wstring& path, ACCESS_MASK access);
  // A REG_DWORD value; nothing where it is absent or of another kind.
  std::optional<DWORD> Dword(const std::wstring& name);

 private:
  OwnedNtHandle key_;
};

}  // namespace dfcheck
