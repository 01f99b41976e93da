#pragma once

#include <cstddef>
#include <cstdint>

// The RPM limiter table that the limiter module keeps and the display module shows: 16-bit
// words, exactly 62 bytes.
inline constexpr const char* LIMITER_TABLE_NAME = "TAB_CNFLIMREG";
inline constexpr size_t LIMITER_TABLE_BYTES = 62;
// Limiter target bits: 1 injection, 2 ignition.
inline constexpr size_t LIM_TARGET = 9;
inline constexpr size_t LIM_RACE_RPM = 10;
inline constexpr size_t LIM_LAUNCH_RPM = 11;
