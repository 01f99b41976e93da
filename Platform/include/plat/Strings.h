#pragma once

#include <cstdint>
#include <string>

namespace plat
{

// The string-table entry of id in the current module's current bundle (so from a loaded
// resource library once one replaced the own bundle); empty when the id has no entry or no
// module scope is open.
std::wstring LoadString(uint32_t id);

// Whether the current bundle has an entry for id.
bool HasString(uint32_t id);

} // namespace plat
