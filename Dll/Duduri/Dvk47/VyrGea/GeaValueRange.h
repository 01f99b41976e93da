#pragma once

#include <cstdint>

// A range of gear positions or switch thresholds: millivolts, or a calculated input's values.
struct ValueRange
{
    int32_t minimum = 0;
    int32_t maximum = 5000;
};

// The value brought into the range (above the maximum: the maximum; below the minimum: the
// minimum), then into what a table word holds: a calculated input's range may reach below 0.
uint16_t ClampedWord(int64_t value, const ValueRange& range);

// One spin step of a word edited within the range: a negative delta adds 1 while the word is
// below the maximum, a positive one subtracts 1 while it is above the minimum; the word never
// wraps round.
void StepInRange(uint16_t& word, int delta, const ValueRange& range);
