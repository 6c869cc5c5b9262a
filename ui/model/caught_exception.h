// What the exception being handled tells its reports, whatever its class.
#pragma once

#include <string>

struct TCaughtException {
  bool known = false;              // an Exception or a std::exception: the fields below hold
  bool silent = false;             // an EAbort, which no one is told of
  std::string className;           // "Exception" for a std::exception of another kind
  std::string message;             // code page 950 bytes
  const void* raisedAt = nullptr;  // where an EResNotFound was raised
};

// Call only inside a catch block.
TCaughtException CaughtException();
