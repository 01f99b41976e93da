#pragma once

#include <cstdint>
#include <string>

namespace m47disp
{

// The output mode of a command, eight columns: open drain for 0, push-pull (peak-and-hold) for
// any other value; a non-zero `changing` asks for the direction of a variation around 0x8000.
std::string PushPullText(int32_t value, int32_t changing);
std::string PeakHoldText(int32_t value, int32_t changing);

} // namespace m47disp
