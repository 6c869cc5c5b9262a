#include "dfcheck/win32/settings_mutex.h"

#include <string>

#include "dfcheck/win32/nt_security.h"
#include "dfcheck/win32/system_error.h"
#include "dfcheck/win32/windows_sid.h"

namespace dfcheck {
namespace {

constexpr wchar_t kBoundaryName[] = L"DateFormatCheck-settings";
constexpr wchar_t kAlias[] = L"DateFormatCheck";
constexpr wchar_t kMutexInNamespace[] = L"DateFormatCheck\\settings";
constexpr wchar_t kGlobalMutexPrefix[] = L"Global\\DateFormatCheck-settings-";
// A namespace can end between a run's failed creation and its opening; the
// next creation then succeeds.
constexpr int kNamespaceAttempts = 3;

// Owned by user, and open to user alone: no other account can open the
// namespace or the mutex, whatever its rights in the object directory.
class UserOnlyAccess {
 public:
  explicit UserOnlyAccess(SID& user) {
    ok_ = RtlCreateSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) >= 0 &&
          RtlCreateAcl(Acl(), sizeof acl_, ACL_REVISION) >= 0 &&
          RtlAddAccessAllowedAce(Acl(), ACL_REVISION, GENERIC_ALL, &user) >= 0 &&
          RtlSetDaclSecurityDescriptor(&descriptor_, TRUE, Acl(), FALSE) >= 0 &&
          RtlSetOwnerSecurityDescriptor(&descriptor_, &user, FALSE) >= 0;
  }
  UserOnlyAccess(const UserOnlyAccess&) = delete;
  UserOnlyAccess& operator=(const UserOnlyAccess&) = delete;

  bool ok() const { return ok_; }
  SECURITY_ATTRIBUTES& Attributes() { return attributes_; }

 private:
  PACL Acl() { return reinterpret_cast<PACL>(acl_); }

  SECURITY_DESCRIPTOR descriptor_{};
  alignas(ACL) unsigned char acl_[sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + SECURITY_MAX_SID_SIZE];
  SECURITY_ATTRIBUTES attributes_{sizeof attributes_, &descriptor_, FALSE};
  bool ok_ = false;
};

// The account's namespace, made by this run or by one before it.
Owned<HANDLE, CloseNamespaceThroughKernel> AccountNamespace(LockKernel& kernel, HANDLE boundary,
                                                            SECURITY_ATTRIBUTES& access) {
  Owned<HANDLE, CloseNamespaceThroughKernel> space(nullptr, {&kernel});
  for (int attempt = 0; attempt < kNamespaceAttempts && !space; ++attempt) {
    *space.Out() = kernel.CreateNamespace(access, boundary, kAlias);
    if (!space && kernel.LastError() == ERROR_ALREADY_EXISTS)
      *space.Out() = kernel.OpenNamespace(boundary, kAlias);
  }
  return space;
}

}  // namespace

std::optional<SettingsMutex> OpenSettingsMutex(LockKernel& kernel, SID& user, Failure& failure) {
  failure.reset();
  UserOnlyAccess access(user);
  if (!access.ok()) {
    failure = SystemErrorText(ERROR_INVALID_SECURITY_DESCR);
    return std::nullopt;
  }
  SettingsMutex held{Owned<HANDLE, CloseNamespaceThroughKernel>(nullptr, {&kernel}),
                     Owned<HANDLE, CloseThroughKernel>(nullptr, {&kernel})};
  HANDLE boundary = kernel.NewBoundary(kBoundaryName);
  if (boundary != nullptr) {
    const bool bound = kernel.AddSid(boundary, user);
    if (bound) held.space = AccountNamespace(kernel, boundary, access.Attributes());
    const DWORD error = kernel.LastError();
    kernel.DeleteBoundary(boundary);
    if (!held.space) {
      failure = SystemErrorText(error);
      return std::nullopt;
    }
    *held.mutex.Out() = kernel.NewMutex(access.Attributes(), kMutexInNamespace);
    if (!held.mutex) {
      failure = SystemErrorText(kernel.LastError());
      return std::nullopt;
    }
    return held;
  }
  const std::wstring sid = SidText(user);
  if (sid.empty()) {
    failure = SystemError{SystemError::Kind::AccountUnknown, {}, 0};
    return std::nullopt;
  }
  *held.mutex.Out() = kernel.NewMutex(access.Attributes(), (kGlobalMutexPrefix + sid).c_str());
  if (!held.mutex) {
    failure = SystemErrorText(kernel.LastError());
    return std::nullopt;
  }
  // Another account's object of the name, open to this one: not the lock.
  if (kernel.LastError() == ERROR_ALREADY_EXISTS && !kernel.OwnedBy(held.mutex.Get(), user)) {
    failure = SystemErrorText(ERROR_ACCESS_DENIED);
    return std::nullopt;
  }
  return held;
}

namespace {

class WindowsLockKernel final : public LockKernel {
 public:
  HANDLE NewBoundary(const wchar_t* name) override { return CreateBoundaryDescriptorW(name, 0); }
  bool AddSid(HANDLE& boundary, SID& sid) override {
    return AddSIDToBoundaryDescriptor(&boundary, &sid) != FALSE;
  }
  void DeleteBoundary(HANDLE boundary) override { DeleteBoundaryDescriptor(boundary); }
  HANDLE CreateNamespace(SECURITY_ATTRIBUTES& access, HANDLE boundary,
                         const wchar_t* alias) override {
    return CreatePrivateNamespaceW(&access, boundary, alias);
  }
  HANDLE OpenNamespace(HANDLE boundary, const wchar_t* alias) override {
    return OpenPrivateNamespaceW(boundary, alias);
  }
  void CloseNamespace(HANDLE space) override { ClosePrivateNamespace(space, 0); }
  HANDLE NewMutex(SECURITY_ATTRIBUTES& access, const wchar_t* name) override {
    return ::CreateMutexW(&access, FALSE, name);
  }
  bool OwnedBy(HANDLE object, SID& sid) override {
    alignas(SECURITY_DESCRIPTOR) unsigned char
        buffer[sizeof(SECURITY_DESCRIPTOR) + SECURITY_MAX_SID_SIZE];
    ULONG needed = 0;
    if (NtQuerySecurityObject(object, OWNER_SECURITY_INFORMATION, buffer, sizeof buffer, &needed) <
        0)
      return false;
    PSID owner = nullptr;
    BOOLEAN defaulted = FALSE;
    return RtlGetOwnerSecurityDescriptor(buffer, &owner, &defaulted) >= 0 && owner != nullptr &&
           RtlEqualSid(owner, &sid);
  }
  void Close(HANDLE handle) override { CloseHandle(handle); }
  DWORD LastError() override { return GetLastError(); }
};

}  // namespace

LockKernel& SystemLockKernel() {
  static WindowsLockKernel kernel;
  return kernel;
}

}  // namespace dfcheck
