#include "platform/platform.h"

namespace platform {
namespace {
Platform* installed = nullptr;
}

Platform& Current() { return installed != nullptr ? *installed : System(); }

Platform* Install(Platform* platform) {
  Platform* previous = installed;
  installed = platform;
  return previous;
}

}  // namespace platform
