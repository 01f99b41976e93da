#pragma once

#include <cstdint>

namespace vyrdisp
{

// The time in microseconds that dwellAngle (a fraction of 720 degrees, 0x10000 for the whole
// cycle) takes at engineSpeed rpm; 0 for a stopped engine, 0xFFFF when it does not fit in 16 bits.
int32_t DwellTime(int32_t engineSpeed, int32_t dwellAngle);

} // namespace vyrdisp
