#pragma once

#include "Framework/Tables/GearboxTable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vyrgea
{

// The switch's two types in word 14, and the input classes each needs.
inline constexpr uint16_t SWITCH_BITS = GEA_ON_OFF_SWITCH | GEA_ANALOG_SWITCH;
inline constexpr uint32_t ANALOG_SWITCH_CLASSES = 0x6008;
inline constexpr uint32_t ON_OFF_SWITCH_CLASSES = 0x4110;

// An input of that class can drive a switch of that type (GEA_ANALOG_SWITCH or GEA_ON_OFF_SWITCH).
constexpr bool SwitchSuits(uint16_t switchBit, uint32_t inputClass)
{
    return (inputClass & (switchBit == GEA_ANALOG_SWITCH ? ANALOG_SWITCH_CLASSES : ON_OFF_SWITCH_CLASSES)) !=
           0;
}

// The layouts a gearbox table may have: the current one (word 1 = 8, 33 header words), the older
// one (word 1 = 9, 35 header words, which offline instances rewrite), or none the ECU knows.
enum class GearboxLayout
{
    Current,
    Old,
    Unknown,
};

// Tells the layout; a table whose size word does not state its length has none.
GearboxLayout LayoutOf(std::span<const uint16_t> table);

// An older table in the current layout: both RPM limits take its single limit, the three scale
// inputs it lacks are none, its gears follow unchanged. The table must be of the older layout.
std::vector<uint16_t> CurrentLayoutOf(std::span<const uint16_t> old);

// The number of gears of a current table (0 for a table shorter than its header).
size_t GearCount(std::span<const uint16_t> table);

// The gears the setting dialogs offer for an ECU of that gear count: no more than a table can
// hold (its size word counts bytes in 16 bits), so an absurd count from the descriptor can
// neither flood the combos nor wrap the name codes.
size_t OfferedGears(uint32_t maxGears);

// The word of a gear's field (GEAR_MINIMUM, GEAR_MAXIMUM, GEAR_NAME).
constexpr size_t GearWord(size_t gear, size_t field)
{
    return GEARBOX_HEAD_WORDS + GEARBOX_GEAR_WORDS * gear + field;
}

// The word at a position, 0 past the end.
uint16_t WordAt(std::span<const uint16_t> table, size_t word);

} // namespace vyrgea
