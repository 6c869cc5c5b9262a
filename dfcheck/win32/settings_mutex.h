// The mutex that an account's runs of dfcheck share for its settings, which
// no other account can make first or take: it is named in a private
// namespace bound to the account's SID, which only a process of that
// account can create, and both give access to that account alone.
//
// Wine 8 has no private namespaces. There the mutex is
// Global\DateFormatCheck-settings-<SID> with the same access, refused when
// it exists with another owner.
#pragma once

#include <windows.h>

#include <optional>

#include "dfcheck/core/host.h"
#include "dfcheck/win32/owned_handle.h"

namespace dfcheck {

// The kernel's calls that the mutex is made with: a seam, so that a test
// sees what the lock asks of Windows where Wine lacks it. Each call that
// fails leaves its error for LastError.
class LockKernel {
 public:
  // nullptr where the system has no private namespaces.
  virtual HANDLE NewBoundary(const wchar_t* name) = 0;
  virtual bool AddSid(HANDLE& boundary, SID& sid) = 0;
  virtual void DeleteBoundary(HANDLE boundary) = 0;
  virtual HANDLE CreateNamespace(SECURITY_ATTRIBUTES& access, HANDLE boundary,
                                 const wchar_t* alias) = 0;
  virtual HANDLE OpenNamespace(HANDLE boundary, const wchar_t* alias) = 0;
  virtual void CloseNamespace(HANDLE space) = 0;
  // The mutex, new or (with ERROR_ALREADY_EXISTS left) existing.
  virtual HANDLE NewMutex(SECURITY_ATTRIBUTES& access, const wchar_t* name) = 0;
  virtual bool OwnedBy(HANDLE object, SID& sid) = 0;
  virtual void Close(HANDLE handle) = 0;
  virtual DWORD LastError() = 0;

 protected:
  ~LockKernel() = default;
};

LockKernel& SystemLockKernel();

struct CloseThroughKernel {
  LockKernel* kernel = nullptr;
  void operator()(HANDLE handle) const { kernel->Close(handle); }
};
struct CloseNamespaceThroughKernel {
  LockKernel* kernel = nullptr;
  void operator()(HANDLE space) const { kernel->CloseNamespace(space); }
};

// The mutex and the namespace it is named in, held open together: a
// namespace ends with its last handle, and a run that came later would
// make a new one with a mutex of its own.
struct SettingsMutex {
  Owned<HANDLE, CloseNamespaceThroughKernel> space;  // none under Wine
  Owned<HANDLE, CloseThroughKernel> mutex;           // closed before the namespace
};

// The account's mutex, not yet waited on; nothing, with failure set, when
// it cannot be had or another account made it.
std::optional<SettingsMutex> OpenSettingsMutex(LockKernel& kernel, SID& user, Failure& failure);

}  // namespace dfcheck
