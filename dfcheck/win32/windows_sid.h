// The process's user, from its token, through ntdll, which every process
// has loaded.
#pragma once

#include <windows.h>

#include <string>

namespace dfcheck {

// The process's user: TOKEN_USER and its SID, which has at most 15 sub-authorities.
class TokenUserSid {
 public:
  TokenUserSid();
  // Nothing when the token does not say.
  SID* Get();

 private:
  alignas(TOKEN_USER) unsigned char buffer_[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
  bool known_ = false;
};

// "S-1-5-21-..."; empty when the SID cannot be written.
std::wstring SidText(SID& sid);

// The user's own registry, HKEY_CURRENT_USER, by its kernel name
// "\Registry\User\S-1-5-21-..."; empty when the token does not say.
std::wstring UserRegistryPath();

}  // namespace dfcheck
