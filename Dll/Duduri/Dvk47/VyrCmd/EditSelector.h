#pragma once

#include <cstdint>

namespace vyrcmd
{

// Bits of the selector an edit action hands its dialog (CCmdInstance::editedOutput): the output in
// the low half, the second command map (or the integral PID map), and the second motor's or the
// throttle's PID map.
inline constexpr uint32_t SELECT_OUTPUT_MASK = 0xFFFF;
inline constexpr uint32_t SELECT_SECOND_MAP = 0x10000;
inline constexpr uint32_t SELECT_SECOND_MOTOR = 0x80000000;

} // namespace vyrcmd
