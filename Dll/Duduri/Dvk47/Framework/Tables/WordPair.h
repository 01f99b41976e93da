#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Variable identifiers kept in 16-bit tables take two words, low half first.

// The identifier of the pair whose low half is at word low; 0 for a pair outside the table.
uint32_t PairValue(std::span<const uint16_t> table, size_t low);

// The scale input a pair names, as the host takes it: -1 when its low half is 0 (no variable)
// or the pair lies outside the table.
int32_t PairInput(std::span<const uint16_t> table, size_t low);

// Stores a scale input in the pair whose low half is at word low, as PairInput reads it back:
// -1 (no variable) as 0, 0xFFFF. A pair outside the table is left alone.
void StorePairInput(std::span<uint16_t> table, size_t low, int32_t id);
