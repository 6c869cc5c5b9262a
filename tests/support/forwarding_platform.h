// A platform that hands every call to the system's own implementation and
// installs itself for its lifetime. Test doubles derive from it and override
// only the calls they stand in for.
#pragma once

#include "platform/forwarding.h"

class ForwardingPlatform : public platform::Forwarding {
 public:
  ForwardingPlatform() : platform::Forwarding(platform::System()), installed_(*this) {}

 private:
  platform::ScopedInstall installed_;
};
