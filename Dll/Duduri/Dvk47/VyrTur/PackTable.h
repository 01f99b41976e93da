#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A turbo pack table: 32 words (64 bytes): its size, the count of scale inputs (10), their
// positions from word 1, then the ten identifier pairs (low half first), a vertical and a
// horizontal input for each of the pack's five maps.
inline constexpr size_t PACK_TABLE_WORDS = 32;
inline constexpr size_t PACK_INPUT_COUNT = 10;
inline constexpr size_t PACK_FIRST_INPUT = 12;
inline constexpr size_t PACK_MAP_COUNT = 5;

// Words 1 to 11.
extern const std::vector<uint16_t> kPackDirectory;

// The table is of the 64-byte layout (the size word says so).
bool IsPackLayout(std::span<const uint16_t> table);
// Words 1 to 11 are the directory.
bool HasPackDirectory(std::span<const uint16_t> table);
// The 64-byte form of a table of the older 52-byte layout (without the RCO limit map's inputs,
// which come from `kept`), or none for any other table.
std::optional<std::vector<uint16_t>> UpgradedPackTable(const std::vector<uint16_t>& table,
                                                       const std::vector<uint16_t>& kept);
// The word of the low half of map j's vertical input (j: 0 pressure target, 1 rpm target,
// 2 integration reset, 3 management mode, 4 RCO limit); its horizontal input follows at + 2.
size_t PackVerticalWord(size_t map);
