#pragma once

#include <cstdint>
#include <set>

namespace etam47
{

// The text id of an output's configuration code: the asynchronous form when one of the outputs
// carries the code's marker, 20000 for a code without text (the markers included).
uint32_t CommandTextId(uint16_t code, const std::set<uint16_t>& markers);

// Whether the code is the marker of an asynchronous command form.
bool IsAsynchronousMarker(uint16_t code);

} // namespace etam47
