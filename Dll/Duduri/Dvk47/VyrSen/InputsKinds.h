#pragma once

#include <cstdint>

namespace vyrsen
{

// The channel kinds, special channel codes and measurement flags the inputs dialog tells apart.
inline constexpr uint32_t KIND_DIRECT_PLAIN = 0x3C;
inline constexpr uint32_t KIND_DIRECT_SPEED = 0x38;
inline constexpr uint32_t KIND_HALL = 0x40;
inline constexpr uint32_t KIND_INDUCTIVE = 0x80;
inline constexpr uint32_t KIND_SPEED = 0xC0;
inline constexpr uint32_t KIND_PHYSICAL = 0x1FC;
inline constexpr uint32_t KIND_AUTOMATIC = 0x1000;
inline constexpr uint32_t KIND_LIMITS_FIXED = 0x11C0;
inline constexpr uint32_t KIND_CALCULATION = 0x2000;
inline constexpr uint32_t KIND_NETWORK = 0x4000;
inline constexpr uint32_t KIND_CONNECTED = 0x71FC;
inline constexpr uint32_t KIND_NOT_CONNECTED = 0x8000;

inline constexpr uint16_t CODE_CALCULATION = 0xFFFD;
inline constexpr uint16_t CODE_NETWORK = 0xFFFE;
inline constexpr uint16_t CODE_NOT_CONNECTED = 0xFFFF;
// A variable pair that names none: low word 0, high word 0xFFFF.
inline constexpr uint32_t NO_VARIABLE = 0xFFFF0000;

inline constexpr uint32_t FLAG_STRATEGY_KIND = 0x3;
inline constexpr uint32_t STRATEGY_LAMBDA = 2;
inline constexpr uint32_t FLAG_SPEED_INVERSION = 0x100;
inline constexpr uint32_t FLAG_MAIN_A = 0x1000, FLAG_DEPENDENT_A = 0x2000;
inline constexpr uint32_t FLAG_MAIN_B = 0x4000, FLAG_DEPENDENT_B = 0x8000;

} // namespace vyrsen
