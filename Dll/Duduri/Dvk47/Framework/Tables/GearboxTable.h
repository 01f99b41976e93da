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
// Word 1: the layout, 8 for the current one; words 2 to 9 its directory 16, 18, ..., 30.
inline constexpr size_t GEA_LAYOUT = 1;
inline constexpr uint16_t GEARBOX_LAYOUT = 8;
// Blanking time in milliseconds; 0 selects a robotized gearbox.
inline constexpr size_t GEA_BLANKING = 10;
// The common shift values: minimum RPM at downshift and upshift, minimum accelerator at upshift.
inline constexpr size_t GEA_DOWNSHIFT_MIN_RPM = 11;
inline constexpr size_t GEA_UPSHIFT_MIN_RPM = 12;
inline constexpr size_t GEA_UPSHIFT_MIN_THROTTLE = 13;
// Switch type and interventions.
inline constexpr size_t GEA_SWITCH = 14;
inline constexpr uint16_t GEA_ON_OFF_SWITCH = 0x0001;
inline constexpr uint16_t GEA_ANALOG_SWITCH = 0x0002;
inline constexpr uint16_t GEA_UPSHIFT_IGNITION_MODIFICATION = 0x0400;
inline constexpr uint16_t GEA_UPSHIFT_IGNITION_CUT = 0x0800;
inline constexpr uint16_t GEA_DOWNSHIFT_THROTTLE_MODIFICATION = 0x1000;
inline constexpr uint16_t GEA_DOWNSHIFT_IGNITION_CUT = 0x2000;
// The thresholds of an analog switch.
inline constexpr size_t GEA_DOWNSHIFT_THRESHOLD = 15;
inline constexpr size_t GEA_UPSHIFT_THRESHOLD = 16;
// The low words of the maps' scale input pairs.
inline constexpr size_t GEA_UPSHIFT_TIME_VERTICAL = 17;
inline constexpr size_t GEA_ADVANCE_MOD_VERTICAL = 19;
inline constexpr size_t GEA_ADVANCE_MOD_HORIZONTAL = 21;
inline constexpr size_t GEA_ADVANCE_SLOPE_VERTICAL = 23;
inline constexpr size_t GEA_ADVANCE_SLOPE_HORIZONTAL = 25;
inline constexpr size_t GEA_DOWNSHIFT_TIME_VERTICAL = 27;
inline constexpr size_t GEA_THROTTLE_MOD_VERTICAL = 29;
inline constexpr size_t GEA_THROTTLE_MOD_HORIZONTAL = 31;
// A gear's words from its first: window minimum, maximum, name code.
inline constexpr size_t GEAR_MINIMUM = 0;
inline constexpr size_t GEAR_MAXIMUM = 1;
inline constexpr size_t GEAR_NAME = 2;
inline constexpr uint16_t GEAR_REVERSE = 0x7FFF;
inline constexpr uint16_t GEAR_NEUTRAL = 0x8000;

// The number of gears of a table made of the head and whole gear records, at least one.
std::optional<size_t> GearboxGearCount(std::span<const uint16_t> table);
