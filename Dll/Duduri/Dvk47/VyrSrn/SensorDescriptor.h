#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The module descriptor (32-bit words): word 0 its size in bytes, word 1 the rule text's
// identifier, then one record of four words per sensor.
inline constexpr size_t DESCRIPTOR_RULE_TEXT = 1;
inline constexpr size_t DESCRIPTOR_FIRST_RECORD = 2;
inline constexpr size_t SENSOR_RECORD_WORDS = 4;

// The sensor identifier (low 16 bits of G0) of the RPM sensor; a phase sensor's is its phase slot.
inline constexpr uint16_t RPM_SENSOR_ID = 0xFFFF;
inline constexpr uint16_t PHASE_SLOTS = 4;
// The configurations a sensor may allow (G3), and what its table may hold.
inline constexpr uint16_t SENSOR_CONFIGS = 0x3;

// One sensor record as the descriptor holds it.
struct SensorRecord
{
    uint32_t sensorId = 0; // G0
    uint32_t angleId = 0;  // G1: the reference angle variable
    uint32_t tableId = 0;  // G2: the configuration table
    uint32_t allowed = 0;  // G3: the configurations the ECU allows
};

// At least one record, and whole records only.
bool IsDescriptorShape(std::span<const uint32_t> words);
size_t SensorCount(std::span<const uint32_t> words);
// Record i of a descriptor of that shape.
SensorRecord RecordAt(std::span<const uint32_t> words, size_t i);
// G3 allows one or both configurations, and G0 names the RPM sensor or a phase slot.
bool IsKnownRecord(const SensorRecord& record);

// A sensor as the instance keeps it: {10, G2 low, G2 high, G3, G0}, word 0 its own size in bytes.
using SensorHeader = std::vector<uint16_t>;
inline constexpr size_t HEADER_ALLOWED = 3;
inline constexpr size_t HEADER_SENSOR_ID = 4;
SensorHeader HeaderOf(const SensorRecord& record);
uint16_t AllowedConfigs(const SensorHeader& header);
uint16_t SensorIdOf(const SensorHeader& header);

// The check of a sensor's configuration table against what its record allows: the state it gives
// (CHECK_FORMAT_UNKNOWN, CHECK_ERRORS or CHECK_OK) and the ids of its fault lines, in order.
struct SensorVerdict
{
    int32_t state = 0;
    std::vector<uint32_t> faults;
};
SensorVerdict JudgeSensorTable(std::span<const uint16_t> table, uint16_t allowed);
