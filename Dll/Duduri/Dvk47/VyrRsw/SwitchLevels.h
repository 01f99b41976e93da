#pragma once

#include <cstddef>
#include <cstdint>

// The race switch table: its size (6 bytes), the ON level, the OFF level.
inline constexpr uint16_t SWITCH_TABLE_BYTES = 6;
inline constexpr size_t ON_LEVEL = 1;
inline constexpr size_t OFF_LEVEL = 2;

// The measured variable's value range.
struct LevelRange
{
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// A level word as a value of the measured variable: signed 16-bit when its
// range goes below 0, unsigned otherwise, so that a negative level the dialog
// stored reads back as itself.
inline int32_t LevelValue(uint16_t word, const LevelRange& range)
{
    return range.minimum < 0 ? static_cast<int16_t>(word) : static_cast<int32_t>(word);
}

inline bool InRange(int32_t level, const LevelRange& range)
{
    return level >= range.minimum && level <= range.maximum;
}
