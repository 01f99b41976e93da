#pragma once

#include <cstdint>

namespace plat
{

using ColorRef = uint32_t; // 0x00BBGGRR

constexpr ColorRef Rgb(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_GRAYTEXT = 17;

// The system colours of a standard desktop scheme; unknown indexes give black.
ColorRef GetSysColor(int index);

} // namespace plat
