// A platform that hands every call to the system's own implementation. Test
// doubles derive from it and override only the calls they stand in for; a
// test hands its double to the code under test.
#pragma once

#include "platform/forwarding.h"

class ForwardingPlatform : public platform::Forwarding {
 public:
  ForwardingPlatform() : platform::Forwarding(platform::System()) {}
};
