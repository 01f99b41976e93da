#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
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

    bool operator==(const CommandConfigEntry&) const = default;
};

// Configuration codes that readers single out.
inline constexpr uint16_t COMMAND_MOTORISED_THROTTLE_0 = 0x2808;
inline constexpr uint16_t COMMAND_MOTORISED_THROTTLE_1 = 0x2809;

// Reads a table as it came from the Calibset; only whole records inside the words are read.
class CommandConfigTable
{
public:
    static constexpr size_t RECORD_WORDS = 3;

    explicit CommandConfigTable(std::span<const uint16_t> words) : words_(words) {}

    // The shape every reader asks first: the size word stating the table's length, then whole
    // records (3n + 1 words; n = 0 is the reader's to refuse).
    bool HoldsRecords() const;
    // The whole records held, whatever the shape.
    size_t Count() const;
    std::optional<CommandConfigEntry> Record(size_t k) const;
    std::vector<CommandConfigEntry> Entries() const;
    // Whether any record holds one of the codes.
    bool HasCode(std::initializer_list<uint16_t> codes) const;

private:
    std::span<const uint16_t> words_;
};

// The records, when the table holds records (HoldsRecords); false otherwise, with no entry.
bool ReadCommandConfigTable(std::span<const uint16_t> words, std::vector<CommandConfigEntry>& entries);

// The table of these records under its size word.
std::vector<uint16_t> CommandConfigWords(const std::vector<CommandConfigEntry>& entries);

// An output's own table: 16-bit words, exactly 40 bytes.
inline constexpr size_t OUTPUT_TABLE_BYTES = 40;
// The output's configuration code.
inline constexpr size_t OUT_CODE = 6;
// A rev-counter output's pulses per engine cycle.
inline constexpr size_t OUT_REV_COUNTER_PULSES = 16;

// The words are an output's own table: 40 bytes, its size word saying so.
bool IsOutputTable(std::span<const uint16_t> words);
