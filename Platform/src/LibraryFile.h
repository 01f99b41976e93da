#pragma once

#include "plat/Resources.h"

#include <string>

namespace plat::detail
{

// The full path of the library holding address (the program's own file for an address in the
// main program); empty when no loaded file holds it.
__attribute__((visibility("hidden"))) std::string LibraryPathOf(const void* address);

// dlopen of a library file for its resources; null when it cannot be opened.
__attribute__((visibility("hidden"))) void* OpenLibrary(const std::string& path);

// The bundle that the library of handle (from dlopen) exports itself, or null. A PlatResources
// found only in one of its dependencies does not count.
__attribute__((visibility("hidden"))) const ResourceBundle* OwnBundle(void* handle);

} // namespace plat::detail
