#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The gearbox table that the gearbox module keeps and the display module shows: 16-bit words,
// a fixed head of 33 words followed by three words per gear.
inline constexpr const char* GEARBOX_TABLE_NAME = "TAB_CNFGEASEQ";
inline constexpr size_t GEARBOX_HEAD_WORDS = 33;
inline constexpr size_t GEARBOX_GEAR_WORDS = 3;
// Blanking time in milliseconds; 0 selects a robotized gearbox.
inline constexpr size_t GEA_BLANKING = 10;
// Switch type and interventions.
inline constexpr size_t GEA_SWITCH = 14;
inline constexpr uint16_t GEA_ANALOG_SWITCH = 0x0002;
inline constexpr uint16_t GEA_UPSHIFT_IGNITION_MODIFICATION = 0x0400;
inline constexpr uint16_t GEA_UPSHIFT_IGNITION_CUT = 0x0800;
inline constexpr uint16_t GEA_DOWNSHIFT_THROTTLE_MODIFICATION = 0x1000;

// The number of gears of a table made of the head and whole gear records, at least one.
std::optional<size_t> GearboxGearCount(std::span<const uint16_t> table);
