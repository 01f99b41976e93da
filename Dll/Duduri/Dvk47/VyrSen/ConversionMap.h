#pragma once

#include <cstdint>
#include <span>

namespace vyrsen
{

// A conversion map as the host stores it: size word, lines, columns, flags, five unused words,
// the axis breakpoints, then the cells.
inline constexpr uint16_t MAP_ON_OFF = 0x40;

// The map's lines, 0 when the table does not hold the word.
uint16_t MapLines(std::span<const uint16_t> map);

// Whether the table holds every cell its lines and columns announce.
bool MapHoldsCells(std::span<const uint16_t> map);

// An ON/OFF map whose cells hold only 0 and 1; any other map passes. Call on a map that holds
// its cells.
bool OnOffCellsValid(std::span<const uint16_t> map);

} // namespace vyrsen
