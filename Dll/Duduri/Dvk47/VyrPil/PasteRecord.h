#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vyrpil
{

// The special paste's record: the destination's record r (every word of a module record) takes
// from the copied record b its configuration (the type, the initialisation and the parameters
// the type keeps) and, or only, its initialisation, by the copied type.
void PasteConfiguration(std::vector<uint16_t>& r, std::span<const uint16_t> b, bool configuration,
                        bool initialisation);

// Sets the scale input words from lowWord (low half, then high half) to the identifier, or to
// no input (0, 0xFFFF) for -1. Nothing for a record without those words.
void SetScaleInput(std::vector<uint16_t>& record, size_t lowWord, int32_t id);

} // namespace vyrpil
