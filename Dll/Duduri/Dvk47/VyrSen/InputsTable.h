#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vyrsen
{

// The inputs table (16-bit words): size word, 4 x N, four offsets per measurement, then one
// 12-word record per measurement from word 4 N + 2.
inline constexpr size_t INPUTS_RECORD_WORDS = 12;

enum InputsWord : size_t
{
    IN_MEASUREMENT = 0,
    IN_CHANNEL = 2,
    IN_PARAMETERS = 3,
    IN_VARIABLE = 4,
    IN_REPLACEMENT = 6,
    IN_ACTIVATION = 8,
    IN_BLACK_OUT = 10,
    IN_SHORT_CIRCUIT = 11,
};

// Bits of a record's channel parameters (word 3).
inline constexpr uint16_t PARAM_REPLACEMENT = 0x0001;
inline constexpr uint16_t PARAM_ACTIVATION = 0x0002;
inline constexpr uint16_t PARAM_SENSOR_TYPE = 0x00C0;

// One measurement's record; a record missing from the table reads as zeros (no channel).
struct InputsRecord
{
    std::array<uint16_t, INPUTS_RECORD_WORDS> words{};

    uint16_t operator[](size_t k) const { return words[k]; }
    // The variable identifier held from word k, low half first.
    int32_t Pair(size_t k) const { return static_cast<int32_t>((uint32_t{words[k + 1]} << 16) | words[k]); }
};

// The word of measurement i's record in a table of n measurements.
inline size_t InputsRecordBase(size_t n, size_t i)
{
    return 4 * n + 2 + INPUTS_RECORD_WORDS * i;
}

// Record i of a table of n measurements, zeros where the table is too short.
InputsRecord InputsRecordAt(std::span<const uint16_t> table, size_t n, size_t i);

// The table holds n measurements in the module's layout, each record naming ids[i].
bool InputsStructureValid(std::span<const uint16_t> table, const std::vector<int32_t>& ids);

// Copies the channel words (2 to 11) of every record of `changed` whose measurement is one of
// ids into that measurement's record of `copy`; false when `changed` is not an inputs table.
bool MergeInputs(std::span<const uint16_t> changed, const std::vector<int32_t>& ids,
                 std::vector<uint16_t>& copy);

} // namespace vyrsen
