// Exceptions the layer raises.
#pragma once

#include <string>

#include "base/exception.h"

// A resource the program needs is not in its file. Keeps the code position
// that raised it, which the start-up failure's box shows.
class EResNotFound : public Exception {
 public:
  EResNotFound(std::string message, const void* raisedAt)
      : Exception(std::move(message)), raisedAt_(raisedAt) {}
  const void* RaisedAt() const { return raisedAt_; }
  const char* ClassName() const noexcept override { return "EResNotFound"; }

 private:
  const void* raisedAt_;
};
