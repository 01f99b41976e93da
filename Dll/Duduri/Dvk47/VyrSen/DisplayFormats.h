#pragma once

#include <cstdint>
#include <string>

namespace vyrsen
{

// The ECU's value that stands for no variation.
inline constexpr int32_t NO_VARIATION = 0x8000;

// A value as the host shows it without any other knowledge: the signed variation around 0x8000
// with the flag set, else the value itself.
std::string PlainText(int32_t value, int32_t flag);
// A millivolt value in the decimal resolution of the mode (0: thousandths, 1: tenths, any other:
// none), signed as a variation with the flag set.
std::string MillivoltText(int32_t mode, int32_t value, int32_t flag);

} // namespace vyrsen
