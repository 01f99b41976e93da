#pragma once

#include <cstdint>

// The number of set bits among the low 16 bits of value (0 to 16).
int CountBits16(uint32_t value);

// The class bit of a variable type code (signed comparisons: negative codes fall in the
// first class); 0 for a code of no class.
uint32_t TypeClassMask(int32_t typeCode);
