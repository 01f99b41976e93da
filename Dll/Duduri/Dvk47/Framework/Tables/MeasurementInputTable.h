#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The measurement-input table that the measurement inputs module writes after every check and
// the command, pilot, engine and strategy modules read: word 0 its size in bytes, then one
// 16-word record per measurement. Word 12 of a record is the low half of the error activation
// variable, not a use mark.

// A pair of words, low half first, holding no variable.
inline constexpr uint32_t NO_VARIABLE = 0xFFFF0000;
// The channel code of a measurement that is not connected or whose line is in error.
inline constexpr uint16_t NO_CHANNEL = 0xFFFF;

// One record, every pair as a 32-bit value (high word << 16, low word).
struct MeasurementInput
{
    uint32_t measurementId = 0;
    uint32_t rawValueId = NO_VARIABLE;
    uint32_t conversionMapId = NO_VARIABLE;
    uint16_t channel = NO_CHANNEL;
    uint16_t channelParameters = 0;
    // The calculation, communication or speed-inversion variable.
    uint32_t variableId = NO_VARIABLE;
    // A variable identifier, or 0 in the low half and the fixed value in the high half.
    uint32_t errorReplacement = NO_VARIABLE;
    uint32_t errorActivationId = NO_VARIABLE;
    uint16_t blackOutLimit = 0;
    uint16_t shortCircuitLimit = 0xFFFF;

    bool operator==(const MeasurementInput&) const = default;
};

// Reads a table as it came from the Calibset; only whole records inside the words are read.
class MeasurementInputTable
{
public:
    static constexpr size_t RECORD_WORDS = 16;

    explicit MeasurementInputTable(std::span<const uint16_t> words) : words_(words) {}

    // The shape readers accept: the size word and at least one record, all records whole.
    bool HoldsRecords() const;
    // The whole records held, whatever the shape.
    size_t Count() const;
    std::optional<MeasurementInput> Record(size_t k) const;
    // The first record of that measurement.
    std::optional<MeasurementInput> Find(uint32_t measurementId) const;
    // The class mask of every measurement by identifier: TypeClassMask of its channel code, 0 for
    // a code below 0x100; a later record of the same identifier wins.
    std::map<uint32_t, uint32_t> Classes() const;

private:
    std::span<const uint16_t> words_;
};

// The class mask of a channel code: TypeClassMask, 0 for a code below 0x100.
uint32_t ChannelClass(uint16_t channel);
// Classes of ChannelClass: an input connected to a channel of the ECU, and one calculated
// (converted) by a host variable.
inline constexpr uint32_t CONNECTED_CLASSES = 0x71FC;
inline constexpr uint32_t CALCULATED_CLASS = 0x2000;

// The table of these records under its size word.
std::vector<uint16_t> MeasurementInputWords(const std::vector<MeasurementInput>& records);
