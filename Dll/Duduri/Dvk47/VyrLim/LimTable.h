#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The limiter table TAB_CNFLIMREG: 31 words (62 bytes). Word 1 and words 2 to 8 are its fixed
// directory, word 9 the limiter target, words 10 to 16 the seven limiter values, then seven
// identifier pairs (low half first) of the maps' scale inputs. The configuration display module
// reads the same layout.
inline constexpr size_t LIM_TABLE_WORDS = 31;
inline constexpr size_t LIM_TARGET = 9;
inline constexpr size_t LIM_FIRST_VALUE = 10;
inline constexpr size_t LIM_VALUE_COUNT = 7;
inline constexpr size_t LIM_FIRST_PAIR = 17;
inline constexpr size_t LIM_PAIR_COUNT = 7;
// The limiter targets, a bit set.
inline constexpr uint16_t LIM_INJECTION = 1;
inline constexpr uint16_t LIM_IGNITION = 2;

// Words 1 to 8 of the table.
extern const std::array<uint16_t, 8> kLimDirectory;

// The table is of the 62-byte layout (the size word says so).
bool IsLimiterLayout(std::span<const uint16_t> table);
// Words 1 to 8 are the directory.
bool HasLimiterDirectory(std::span<const uint16_t> table);
// Writes the directory into words 1 to 8 (as far as the table reaches).
void SetLimiterDirectory(std::vector<uint16_t>& table);

// The 62-byte form of a table of one of the two older layouts (24 and 26 bytes), or none.
std::optional<std::vector<uint16_t>> UpgradedLimiterTable(const std::vector<uint16_t>& table);

// A word of the table, 0 past its end.
uint16_t LimWord(std::span<const uint16_t> table, size_t word);
// The word of the low half of identifier pair k (0 to 6).
constexpr size_t LimPairWord(size_t pair)
{
    return LIM_FIRST_PAIR + 2 * pair;
}
