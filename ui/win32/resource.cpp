/*
 * Finds, loads and locks a raw-data resource of the running module and returns a view of its
 * bytes, with nothing copied.
 */
#include "ui/win32/resource.h"

#include <windows.h>

#include <string>

#include "platform/text_convert.h"
#include "ui/model/ui_exceptions.h"

// Not inlined: the error names the code position that asked for the resource.
__attribute__((noinline)) std::string_view RawDataResource(std::string_view name) {
  const std::wstring wide = WideFromUtf8(name);
  HRSRC resource = FindResourceW(nullptr, wide.c_str(), RT_RCDATA);
  if (resource == nullptr) {
    // Level 0 is this function's own return address, which lies in the caller.
    throw EResNotFound("Resource " + std::string(name) + " not found",
                       __builtin_extract_return_addr(__builtin_return_address(0)));
  }
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw Exception("Cannot load resource " + std::string(name));
  // The length comes from the resource itself; do not count on a terminating zero.
  return {static_cast<const char*>(data), SizeofResource(nullptr, resource)};
}
