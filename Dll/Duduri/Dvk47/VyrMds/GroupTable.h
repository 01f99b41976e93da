#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The group table: 17 words, the size (34), the layout words 3, 4, 6, 8, the activation variable of
// each of the three groups (a pair, low half first; low half 0: the group is not enabled), then
// each group's minimum and maximum activation value.
inline constexpr size_t GROUP_COUNT = 3;
inline constexpr size_t GROUP_TABLE_BYTES = 34;
inline constexpr size_t GROUP_LAYOUT = 1;
inline constexpr uint16_t GROUP_LAYOUT_WORDS[4] = {3, 4, 6, 8};

inline constexpr size_t GroupIdWord(size_t g)
{
    return 5 + 2 * g;
}
inline constexpr size_t GroupMinimumWord(size_t g)
{
    return 11 + 2 * g;
}
inline constexpr size_t GroupMaximumWord(size_t g)
{
    return 12 + 2 * g;
}

// The range of an activation variable's raw values.
struct ValueRange
{
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// The table of a new configuration: no group enabled, every limit 0.
std::vector<uint16_t> DefaultGroupTable();

// Whether the group names an activation variable (its low word is not 0); false for a group
// outside the table.
bool GroupEnabled(std::span<const uint16_t> table, size_t g);

// A limit word read in the sign of the variable's range: signed 16-bit when the range goes below
// 0, unsigned otherwise; 0 outside the table.
int32_t LimitValue(std::span<const uint16_t> table, size_t word, const ValueRange& range);
int32_t GroupMinimum(std::span<const uint16_t> table, size_t g, const ValueRange& range);
int32_t GroupMaximum(std::span<const uint16_t> table, size_t g, const ValueRange& range);
// Whether the group's limits lie outside the range, or its minimum above its maximum.
bool LimitsOutside(std::span<const uint16_t> table, size_t g, const ValueRange& range);
bool MinimumAboveMaximum(std::span<const uint16_t> table, size_t g, const ValueRange& range);

// Writes a limit as its 16-bit word (a negative value as its two's complement).
void SetLimit(std::vector<uint16_t>& table, size_t word, int32_t value);
// Brings the group's limits into the range: the minimum up to its bottom, the maximum down to
// its top, then the maximum up to the minimum.
void ClampLimits(std::vector<uint16_t>& table, size_t g, const ValueRange& range);
// The group's activation variable; -1 for none (written 0, 0xFFFF).
void SetGroupVariable(std::vector<uint16_t>& table, size_t g, int32_t id);
