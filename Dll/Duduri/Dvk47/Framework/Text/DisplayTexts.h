#pragma once

// The pieces of the display exports' texts that several modules share: state words chosen by
// value from the module's string table, and numbers as the ECU's panels show them, eight columns.

#include <cstdint>
#include <span>
#include <string>

// One listed value of a state and the string id of its word.
struct DisplayWord
{
    int32_t value;
    uint32_t textId;
};

// The word of the value listed in words; the text of otherId for a value not listed.
std::string DisplayWordOf(std::span<const DisplayWord> words, int32_t value, uint32_t otherId);

// The direction of a variation around centre: stableId at it, belowId under it, aboveId over it.
std::string DirectionWord(int32_t value, int32_t centre, uint32_t stableId, uint32_t belowId,
                          uint32_t aboveId);

// The variation around centre, signed, right-aligned in eight columns; a 32-bit difference, as the
// ECU's values are, wrapping for values far outside their range.
std::string VariationText(int32_t value, int32_t centre = 0x8000);

// The value as an unsigned number, right-aligned in eight columns.
std::string UnsignedText(uint32_t value);

// A fixed-point number of scale (1 << shift).
struct FixedScale
{
    int64_t scale;
    int shift;
};

// The ECU's fixed-point rendering: sign, integer part, "." and a fraction of digits (5 or 6)
// digits, both truncated toward zero, the fraction's product taken in 64 bits. Parts outside 32
// bits print as their low 32 bits would.
std::string FixedPointText(int64_t value, FixedScale scale, int digits, const char* sign);
