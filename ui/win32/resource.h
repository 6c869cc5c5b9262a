// The program's own resources.
#pragma once

#include <string_view>

// The bytes of the raw-data resource name, for the life of the program.
// Resource names are matched without regard to case, so "TForm1" finds
// "TFORM1". Throws EResNotFound without the resource, Exception when the
// system cannot load it.
std::string_view RawDataResource(std::string_view name);
