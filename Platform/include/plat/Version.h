#pragma once

#include "plat/Resources.h"

#include <optional>
#include <string>

namespace plat
{

// The version information of the library at path (its bundle's), or nothing when the file
// cannot be loaded, carries no bundle, or its bundle has no version information.
std::optional<VersionInfo> ReadVersionInfo(const std::string& path);

} // namespace plat
