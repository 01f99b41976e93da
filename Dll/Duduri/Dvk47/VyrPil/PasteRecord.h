#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vyrpil
{

// The special paste's record: the destination's record r (every word of a module record) takes
// from the copied record b its configuration (the type, the initialisation and the parameters
// the type keeps) and, or only, its initialisation, by the copied type.
void PasteConfiguration(std::vector<uint16_t>& r, std::span<const uint16_t> b, bool configuration,
                        bool initialisation);

} // namespace vyrpil
