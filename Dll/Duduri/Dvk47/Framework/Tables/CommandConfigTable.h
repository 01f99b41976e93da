#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The command configuration table that the auxiliary outputs module writes after every check and
// the calibration, gearbox, sensor, strategy and display modules read: 16-bit words, word 0 its
// size in bytes, then one three-word record per auxiliary output: its configuration code, then
// the identifier of the output's own table, low half first.
struct CommandConfigEntry
{
    uint16_t code = 0;
    uint32_t tableId = 0;
};

// The records, when the words are the size word followed by whole records (none for the size word
// alone); false otherwise, with no entry.
bool ReadCommandConfigTable(std::span<const uint16_t> words, std::vector<CommandConfigEntry>& entries);

// An output's own table: 16-bit words, exactly 40 bytes.
inline constexpr size_t OUTPUT_TABLE_BYTES = 40;
// The output's configuration code.
inline constexpr size_t OUT_CODE = 6;
// A rev-counter output's pulses per engine cycle.
inline constexpr size_t OUT_REV_COUNTER_PULSES = 16;
