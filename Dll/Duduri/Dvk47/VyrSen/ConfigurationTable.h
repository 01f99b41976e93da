#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vyrsen
{

// The measurement-inputs configuration table (32-bit words): an 8-word header naming the other
// tables, then one 11-word record per measurement.
inline constexpr size_t CONFIG_HEADER_WORDS = 8;
inline constexpr size_t CONFIG_RECORD_WORDS = 11;

enum HeaderWord : size_t
{
    HDR_RULE_TEXT_1 = 1,
    HDR_RULE_TEXT_2 = 2,
    HDR_INPUTS_TABLE = 3,
    HDR_MEASUREMENT_INPUT_TABLE = 4,
    HDR_BANK_VALUE = 5,
    HDR_CHANNEL_TABLE = 6,
    HDR_COMPANION_TABLE = 7,
};

enum RecordWord : size_t
{
    REC_MEASUREMENT = 0,
    REC_OPTIONAL_VARIABLE = 1,
    REC_COMPANION = 2,
    REC_CONVERSION_MAP = 3,
    REC_AVERAGE_CONFIG = 4,
    REC_AVERAGE_MAP = 5,
    REC_RAW_VALUE = 6,
    REC_DESCRIPTION = 7,
    REC_BANK_REFERENCE = 8,
    REC_ALLOWED_KINDS = 9,
    REC_FLAGS = 10,
};

// Bits of a measurement's flags (record word 10).
inline constexpr uint32_t FLAG_ERROR_STRATEGY = 0x0003;
// The measurement reports the error states of a sensor of its own.
inline constexpr uint32_t FLAG_SENSOR_ERROR_STATES = 0x0002;
inline constexpr uint32_t FLAG_SPEED_INVERSION = 0x0100;
inline constexpr uint32_t FLAG_MAIN_A = 0x1000;
inline constexpr uint32_t FLAG_DEPENDS_ON_A = 0x2000;
inline constexpr uint32_t FLAG_MAIN_B = 0x4000;
inline constexpr uint32_t FLAG_DEPENDS_ON_B = 0x8000;

// Channel kinds (the class mask of a channel code).
inline constexpr uint32_t KIND_SPEED_HALL = 0x0040;
inline constexpr uint32_t KIND_SPEED_INDUCTIVE = 0x0080;
inline constexpr uint32_t KIND_SPEED = KIND_SPEED_HALL | KIND_SPEED_INDUCTIVE;
inline constexpr uint32_t KIND_PINS = 0x01FC;
inline constexpr uint32_t KIND_AUTOMATIC = 0x1000;
inline constexpr uint32_t KIND_CALCULATION = 0x2000;
inline constexpr uint32_t KIND_NETWORK_SENSOR = 0x4000;
inline constexpr uint32_t KIND_NOT_CONNECTED = 0x8000;
inline constexpr uint32_t KIND_CONNECTED = 0x71FC;
inline constexpr uint32_t KIND_NOT_PHYSICAL = 0xE000;

// The number of measurement records, or none when the table breaks its shape.
std::optional<size_t> ConfigRecordCount(std::span<const uint32_t> table);

// An identifier whose low half is 0 names nothing.
inline bool IsAbsent(uint32_t id)
{
    return (id & 0xFFFF) == 0;
}

// The rules of record words 9 and 10.
bool AllowedKindsValid(uint32_t kinds);
bool MeasurementFlagsValid(uint32_t flags);

// The kind of a channel code of the channel table; 0 for a code no channel may have.
uint32_t ChannelKind(uint32_t code);

} // namespace vyrsen
