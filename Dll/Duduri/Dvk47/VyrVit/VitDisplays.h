#pragma once

#include <cstdint>
#include <string>

// The speed measurement times of the host's panels, in hundredths: the time of a speed error
// (0xFFFF: never), of the mode error (0: disabled) and of the output (both); with the variation
// flag, the signed change around 0x8000.
std::string SpeedErrorTimeText(int32_t value, int32_t flag);
std::string ModeErrorTimeText(int32_t value, int32_t flag);
std::string OutputTimeText(int32_t value, int32_t flag);
