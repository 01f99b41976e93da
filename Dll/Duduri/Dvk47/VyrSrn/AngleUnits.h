#pragma once

#include <cstdint>
#include <string>

// Reference angles are unsigned 16-bit fractions of 720 degrees (0x10000 would be 720); the
// tuning dialogs show them in hundredths of a degree, taken to the nearest tenth.
inline constexpr uint32_t CYCLE_HUNDREDTHS = 72000;
inline constexpr int CYCLE_DEGREES = 720;
// The fixed ignition advance, in whole degrees from 0 to 719, 360 meaning no advance.
inline constexpr int ADVANCE_ZERO = 360;
// The advance bounds that release a fixed advance.
inline constexpr int32_t ADVANCE_RELEASED_MIN = 0;
inline constexpr int32_t ADVANCE_RELEASED_MAX = 0xFFFF;

// A multiple of 10 from 0 to 72000 (0xFFFF gives 72000).
uint32_t AngleToHundredths(int32_t raw);
int32_t HundredthsToAngle(uint32_t hundredths);

// A spin click (a negative delta raises the angle, a positive one lowers it; 0 leaves it): the
// coarse spin to the next or previous whole degree, the fine spin by a tenth, both wrapping round
// the cycle.
uint32_t CoarseStep(uint32_t hundredths, int delta);
uint32_t FineStep(uint32_t hundredths, int delta);
// The advance spin after its first use: one degree up or down, wrapping from 719 to 0.
int AdvanceStep(int degrees, int delta);

// "%4u" whole degrees, "%0.2u" hundredths; the advance signed around ADVANCE_ZERO ("+  0").
std::wstring DegreesText(uint32_t hundredths);
std::wstring HundredthsText(uint32_t hundredths);
std::wstring AdvanceText(int degrees);
