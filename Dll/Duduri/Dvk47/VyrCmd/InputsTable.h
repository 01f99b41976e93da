#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vyrcmd
{

// One measurement of the measurement-input table that the measurement inputs module writes.
struct MeasurementInput
{
    uint32_t measurementId = 0;
    uint32_t rawValueId = 0;
    uint32_t conversionMapId = 0;
    uint16_t channel = 0xFFFF; // 0xFFFF: not connected or in error
    uint16_t channelParameters = 0;
    uint32_t variableId = 0;
    uint32_t errorReplacement = 0;
    uint32_t errorActivationId = 0;
    uint32_t limits = 0;
};

inline constexpr uint16_t CHANNEL_NONE = 0xFFFF;

// Reads the table through its size word; every record is bounds-checked against the words held.
class InputsTable
{
public:
    explicit InputsTable(const std::vector<uint16_t>& words) : words_(words) {}

    // Word 0 matches the words held and they form whole records.
    bool IsWellFormed() const;
    size_t MeasurementCount() const;
    std::optional<MeasurementInput> Measurement(size_t i) const;
    // The first measurement of that identifier.
    std::optional<MeasurementInput> FindMeasurement(uint32_t measurementId) const;

private:
    const std::vector<uint16_t>& words_;
};

} // namespace vyrcmd
