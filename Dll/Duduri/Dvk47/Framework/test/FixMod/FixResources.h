#pragma once

#include "plat/Resources.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The test module's bundle: its strings, its dialogs (the edit dialog 2000 and the report 1010)
// and its version information, shared by the module and its French resource library.
plat::ResourceBundle FixBundle(std::vector<std::pair<uint32_t, std::wstring>> strings,
                               std::optional<plat::VersionInfo> version);
