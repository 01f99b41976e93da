#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Checks of 16-bit word tables read from the Calibset, whose word 0 states their size in bytes.

// The header words of a map, ahead of its axes.
inline constexpr size_t MAP_HEADER_WORDS = 9;

// True when the table holds exactly expectedBytes and its word 0, halved, equals its word count.
bool CheckTableLength(std::span<const uint16_t> table, size_t expectedBytes);

// True when the table is a valid map: word 0 / 2 = word count; nx (word 1) and ny (word 2) not
// 0; word count = 9 + nx + ny + nx * ny; the x axis (from word 9) strictly increasing unless
// flags (word 3) & 5, the y axis after it unless flags & 0xA.
bool CheckMapTable(std::span<const uint16_t> table);
