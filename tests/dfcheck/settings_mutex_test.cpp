// The lock on an account's settings as Windows is asked to make it: a
// namespace bound to the account's SID, and objects open to the account
// alone. Wine 8 has no private namespaces, so a recording kernel shows what
// Windows is asked; Wine's own kernel shows the named mutex it falls back
// to, and another account's object of that name refused.
#include "dfcheck/win32/settings_mutex.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dfcheck/win32/nt_security.h"
#include "dfcheck/win32/windows_sid.h"

namespace dfcheck {
namespace {

// Owner, and each access-allowed entry's SID, of a security descriptor.
struct Access {
  std::wstring owner;
  std::vector<std::wstring> allowed;
  bool onlyAllowed = true;  // no entry of another kind
};

Access AccessOf(PSECURITY_DESCRIPTOR descriptor) {
  Access access;
  PSID owner = nullptr;
  BOOLEAN present = FALSE, defaulted = FALSE;
  if (RtlGetOwnerSecurityDescriptor(descriptor, &owner, &defaulted) >= 0 && owner != nullptr)
    access.owner = SidText(*static_cast<SID*>(owner));
  PACL dacl = nullptr;
  if (RtlGetDaclSecurityDescriptor(descriptor, &present, &dacl, &defaulted) < 0 || !present ||
      dacl == nullptr)
    return access;  // no DACL: open to all, which the test sees as no one named
  for (ULONG i = 0; i < dacl->AceCount; ++i) {
    void* ace = nullptr;
    if (RtlGetAce(dacl, i, &ace) < 0) continue;
    const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    if (allowed->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) {
      access.onlyAllowed = false;
      continue;
    }
    access.allowed.push_back(
        SidText(*reinterpret_cast<SID*>(const_cast<DWORD*>(&allowed->SidStart))));
  }
  return access;
}

// A kernel that records what it is asked and answers as told.
class RecordingKernel final : public LockKernel {
 public:
  bool namespaces = true;      // the system has private namespaces
  int namespaceExistsFor = 0;  // creations that find it made by another run
  int namespaceGoneFor = 0;    // openings that find it ended since
  bool mutexExists = false;
  bool ownedByUser = true;

  std::wstring boundaryName, boundarySid, alias, openedAlias, mutexName;
  Access namespaceAccess, mutexAccess;
  std::set<HANDLE> open;

  HANDLE NewBoundary(const wchar_t* name) override {
    if (!namespaces) return nullptr;
    boundaryName = name;
    return Open(kBoundary);
  }
  bool AddSid(HANDLE& boundary, SID& sid) override {
    EXPECT_EQ(boundary, kBoundary);
    boundarySid = SidText(sid);
    return true;
  }
  void DeleteBoundary(HANDLE boundary) override { Shut(boundary); }
  HANDLE CreateNamespace(SECURITY_ATTRIBUTES& access, HANDLE boundary,
                         const wchar_t* name) override {
    EXPECT_EQ(boundary, kBoundary);
    alias = name;
    namespaceAccess = AccessOf(access.lpSecurityDescriptor);
    if (namespaceExistsFor > 0) {
      --namespaceExistsFor;
      return Fail(ERROR_ALREADY_EXISTS);
    }
    return Open(kNamespace);
  }
  HANDLE OpenNamespace(HANDLE boundary, const wchar_t* name) override {
    EXPECT_EQ(boundary, kBoundary);
    openedAlias = name;
    if (namespaceGoneFor > 0) {
      --namespaceGoneFor;
      return Fail(ERROR_PATH_NOT_FOUND);
    }
    return Open(kNamespace);
  }
  void CloseNamespace(HANDLE space) override {
    EXPECT_EQ(space, kNamespace);
    EXPECT_EQ(open.count(kMutex), 0u) << "the namespace closed while its mutex is open";
    Shut(space);
  }
  HANDLE NewMutex(SECURITY_ATTRIBUTES& access, const wchar_t* name) override {
    mutexName = name;
    mutexAccess = AccessOf(access.lpSecurityDescriptor);
    error_ = mutexExists ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS;
    return Open(kMutex);
  }
  bool OwnedBy(HANDLE object, SID&) override {
    EXPECT_EQ(object, kMutex);
    return ownedByUser;
  }
  void Close(HANDLE handle) override {
    EXPECT_EQ(handle, kMutex);
    Shut(handle);
  }
  DWORD LastError() override { return error_; }

 private:
  static inline const HANDLE kBoundary = reinterpret_cast<HANDLE>(0x10);
  static inline const HANDLE kNamespace = reinterpret_cast<HANDLE>(0x20);
  static inline const HANDLE kMutex = reinterpret_cast<HANDLE>(0x30);

  HANDLE Open(HANDLE handle) {
    EXPECT_TRUE(open.insert(handle).second) << "opened twice";
    return handle;
  }
  void Shut(HANDLE handle) { EXPECT_EQ(open.erase(handle), 1u) << "closed what is not open"; }
  HANDLE Fail(DWORD error) {
    error_ = error;
    return nullptr;
  }
  DWORD error_ = ERROR_SUCCESS;
};

class SettingsMutexTest : public testing::Test {
 protected:
  SID& User() { return *user_.Get(); }
  std::wstring UserText() { return SidText(User()); }

  void SetUp() override { ASSERT_NE(user_.Get(), nullptr); }

  TokenUserSid user_;
  Failure failure_;
};

TEST_F(SettingsMutexTest, IsNamedInANamespaceBoundToTheUserAndOpenToTheUserAlone) {
  RecordingKernel kernel;
  {
    const auto mutex = OpenSettingsMutex(kernel, User(), failure_);
    ASSERT_TRUE(mutex.has_value());
    EXPECT_FALSE(failure_);
    EXPECT_EQ(kernel.boundarySid, UserText());
    EXPECT_EQ(kernel.alias, L"DateFormatCheck");
    EXPECT_EQ(kernel.mutexName, L"DateFormatCheck\\settings");
    for (const Access& access : {kernel.namespaceAccess, kernel.mutexAccess}) {
      EXPECT_EQ(access.owner, UserText());
      EXPECT_EQ(access.allowed, std::vector<std::wstring>{UserText()});
      EXPECT_TRUE(access.onlyAllowed);
    }
    // Held with its namespace, the boundary given back.
    EXPECT_EQ(kernel.open.size(), 2u);
  }
  EXPECT_TRUE(kernel.open.empty()) << "a handle outlived the lock";
}

TEST_F(SettingsMutexTest, OpensTheNamespaceThatAnotherRunMadeAndTriesAgainWhenItEnded) {
  const struct {
    const char* name;
    int existsFor, goneFor;
    bool had;
  } kCases[] = {
      {"made by another run", 1, 0, true},
      {"ended between the creation and the opening", 2, 1, true},
      {"never to be had", 3, 3, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordingKernel kernel;
    kernel.namespaceExistsFor = c.existsFor;
    kernel.namespaceGoneFor = c.goneFor;
    {
      const auto mutex = OpenSettingsMutex(kernel, User(), failure_);
      EXPECT_EQ(mutex.has_value(), c.had);
      EXPECT_EQ(failure_.has_value(), !c.had);
      if (c.existsFor > 0) {
        EXPECT_EQ(kernel.openedAlias, L"DateFormatCheck");
      }
    }
    EXPECT_TRUE(kernel.open.empty()) << "a handle outlived the lock";
  }
}

TEST_F(SettingsMutexTest, WithoutNamespacesTakesTheGlobalNameOnlyWhereTheUserOwnsIt) {
  const struct {
    const char* name;
    bool exists, ownedByUser, had;
  } kCases[] = {
      {"new", false, false, true},
      {"made by an earlier run", true, true, true},
      {"made by another account", true, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordingKernel kernel;
    kernel.namespaces = false;
    kernel.mutexExists = c.exists;
    kernel.ownedByUser = c.ownedByUser;
    {
      const auto mutex = OpenSettingsMutex(kernel, User(), failure_);
      EXPECT_EQ(mutex.has_value(), c.had);
      EXPECT_EQ(failure_.has_value(), !c.had);
      EXPECT_EQ(kernel.mutexName, L"Global\\DateFormatCheck-settings-" + UserText());
      EXPECT_EQ(kernel.mutexAccess.allowed, std::vector<std::wstring>{UserText()});
    }
    EXPECT_TRUE(kernel.open.empty()) << "a handle outlived the lock";
  }
}

// What Wine itself makes of it: the mutex as another process of the
// account finds it, and a name that another account took first.
class WineSettingsMutexTest : public SettingsMutexTest {
 protected:
  std::wstring GlobalName() { return L"Global\\DateFormatCheck-settings-" + UserText(); }
};

TEST_F(WineSettingsMutexTest, MakesTheMutexOwnedByAndOpenToTheUser) {
  const auto mutex = OpenSettingsMutex(SystemLockKernel(), User(), failure_);
  ASSERT_TRUE(mutex.has_value());
  alignas(SECURITY_DESCRIPTOR) unsigned char descriptor[512];
  ULONG needed = 0;
  ASSERT_GE(NtQuerySecurityObject(mutex->mutex.Get(),
                                  OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                  descriptor, sizeof descriptor, &needed),
            0);
  const Access access = AccessOf(descriptor);
  EXPECT_EQ(access.owner, UserText());
  EXPECT_EQ(access.allowed, std::vector<std::wstring>{UserText()});
  // A second run of the account shares it.
  Failure again;
  EXPECT_TRUE(OpenSettingsMutex(SystemLockKernel(), User(), again).has_value());
}

// Another account's object of the name: Wine lets a process give its
// object any owner, so the squatter is the system account here.
TEST_F(WineSettingsMutexTest, RefusesTheNameThatAnotherAccountTookFirst) {
  SID system{SID_REVISION, 1, SECURITY_NT_AUTHORITY, {SECURITY_LOCAL_SYSTEM_RID}};
  SID everyone{SID_REVISION, 1, SECURITY_WORLD_SID_AUTHORITY, {SECURITY_WORLD_RID}};
  const struct {
    const char* name;
    SID* openTo;
  } kCases[] = {{"open to everyone", &everyone}, {"open to its owner alone", &system}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SECURITY_DESCRIPTOR descriptor{};
    alignas(
        ACL) unsigned char acl[sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + SECURITY_MAX_SID_SIZE];
    ASSERT_GE(RtlCreateSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION), 0);
    ASSERT_GE(RtlCreateAcl(reinterpret_cast<PACL>(acl), sizeof acl, ACL_REVISION), 0);
    ASSERT_GE(
        RtlAddAccessAllowedAce(reinterpret_cast<PACL>(acl), ACL_REVISION, GENERIC_ALL, c.openTo),
        0);
    ASSERT_GE(RtlSetDaclSecurityDescriptor(&descriptor, TRUE, reinterpret_cast<PACL>(acl), FALSE),
              0);
    ASSERT_GE(RtlSetOwnerSecurityDescriptor(&descriptor, &system, FALSE), 0);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
    const OwnedHandle squatted(CreateMutexW(&attributes, FALSE, GlobalName().c_str()));
    ASSERT_TRUE(squatted);
    EXPECT_FALSE(OpenSettingsMutex(SystemLockKernel(), User(), failure_).has_value());
    EXPECT_TRUE(failure_.has_value());
  }
}

}  // namespace
}  // namespace dfcheck
