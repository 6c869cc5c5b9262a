// The system's platform with a fixed current year, so that two-digit years
// and two-number dates read the same on any day.
#pragma once

#include <cstdint>

#include "tests/support/forwarding_platform.h"

class FixedYear final : public ForwardingPlatform {
 public:
  explicit FixedYear(std::uint16_t year) : year_(year) {}
  std::uint16_t LocalYear() override { return year_; }

 private:
  std::uint16_t year_;
};
