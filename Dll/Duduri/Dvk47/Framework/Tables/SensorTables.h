#pragma once

#include <cstddef>
#include <cstdint>

// The configuration tables of the RPM sensor and of the four phase sensors, which the sensor
// module keeps and the display module shows: 16-bit words, exactly 4 bytes.
inline constexpr const char* RPM_SENSOR_TABLE = "TAB_CNFSRNREG";
inline constexpr const char* PHASE_SENSOR_TABLES[] = {"TAB_CNFSRNPHA", "TAB_CNFSRNPHB", "TAB_CNFSRNPHC",
                                                      "TAB_CNFSRNPHD"};
inline constexpr size_t SENSOR_TABLE_BYTES = 4;
// Word 1: the sensor configuration.
inline constexpr size_t SENSOR_CONFIGURATION = 1;
inline constexpr uint16_t SENSOR_CFG_INDUCTIVE = 0x1;
inline constexpr uint16_t SENSOR_CFG_HALL = 0x2;
