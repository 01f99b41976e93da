#pragma once

#include <cstddef>
#include <cstdint>

// The engine configuration module's two tables that the calibration, strategy, sensor and display
// modules read: 16-bit words, word 0 the size in bytes.

// The engine table.
inline constexpr const char* ENGINE_TABLE_NAME = "TAB_CNFENG";
inline constexpr size_t ENGINE_TABLE_BYTES = 68;
inline constexpr size_t ENG_CYLINDERS = 6;
// Non-zero for two banks of cylinders.
inline constexpr size_t ENG_TWO_BANKS = 7;
// Ignition type bits: 0x1 distributed, 0x2 lost spark, 0x4 static.
inline constexpr size_t ENG_IGNITION = 20;
// Injection type bits, one group per rail arrangement (semi-sequential 0x1, 0x8, 0x40, 0x200;
// sequential 0x2, 0x10, 0x80, 0x400; direct 0x4, 0x20, 0x100, 0x800); 0xC000 for peak-and-hold
// injector commands.
inline constexpr size_t ENG_INJECTION = 21;
inline constexpr uint16_t ENG_PEAK_HOLD_INJECTORS = 0xC000;

// The flywheel and phase table.
inline constexpr const char* FLYWHEEL_NAME = "TAB_CNFVLM";
inline constexpr size_t FLYWHEEL_BYTES = 34;
// High byte the tooth positions, bits 0 to 5 the teeth present, bits 6 and 7 the places where
// teeth are missing or added, minus one.
inline constexpr size_t FLY_TEETH = 1;
// Minimum engine speed of the synchronisation-lost test.
inline constexpr size_t FLY_SYNC_LOST_RPM = 3;
// Low byte the main phase input's mark type; bits 8 + 2k and 9 + 2k the camshaft of phase slot k.
inline constexpr size_t FLY_PHASES = 11;
// Words 13 to 16: non-zero when the main and auxiliary phase inputs 1 to 3 are present, the low
// byte their number of camshaft teeth.
inline constexpr size_t FLY_FIRST_PHASE_INPUT = 13;
inline constexpr size_t FLY_PHASE_INPUTS = 4;
