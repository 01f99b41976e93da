#include "SensorDescriptor.h"

#include "StringIds.h"

#include "Framework/Protocol/ModuleInstance.h"
#include "Framework/Tables/Bits.h"
#include "Framework/Tables/SensorTables.h"
#include "Framework/Tables/TableChecks.h"

bool IsDescriptorShape(std::span<const uint32_t> words)
{
    return words.size() >= DESCRIPTOR_FIRST_RECORD + 1 &&
           (words.size() - DESCRIPTOR_FIRST_RECORD) % SENSOR_RECORD_WORDS == 0;
}

size_t SensorCount(std::span<const uint32_t> words)
{
    return IsDescriptorShape(words) ? (words.size() - DESCRIPTOR_FIRST_RECORD) / SENSOR_RECORD_WORDS : 0;
}

SensorRecord RecordAt(std::span<const uint32_t> words, size_t i)
{
    if (i >= SensorCount(words))
        return {};
    const size_t first = DESCRIPTOR_FIRST_RECORD + SENSOR_RECORD_WORDS * i;
    return {words[first], words[first + 1], words[first + 2], words[first + 3]};
}

bool IsKnownRecord(const SensorRecord& record)
{
    const uint16_t allowed = record.allowed & 0xFFFF;
    const uint16_t sensor = record.sensorId & 0xFFFF;
    return allowed >= 1 && allowed <= SENSOR_CONFIGS && (sensor == RPM_SENSOR_ID || sensor < PHASE_SLOTS);
}

SensorHeader HeaderOf(const SensorRecord& record)
{
    return {10, static_cast<uint16_t>(record.tableId & 0xFFFF), static_cast<uint16_t>(record.tableId >> 16),
            static_cast<uint16_t>(record.allowed & 0xFFFF), static_cast<uint16_t>(record.sensorId & 0xFFFF)};
}

uint16_t AllowedConfigs(const SensorHeader& header)
{
    return header.size() > HEADER_ALLOWED ? header[HEADER_ALLOWED] : 0;
}

uint16_t SensorIdOf(const SensorHeader& header)
{
    return header.size() > HEADER_SENSOR_ID ? header[HEADER_SENSOR_ID] : 0;
}

SensorVerdict JudgeSensorTable(std::span<const uint16_t> table, uint16_t allowed)
{
    if (!CheckTableLength(table, SENSOR_TABLE_BYTES))
        return {CHECK_FORMAT_UNKNOWN, {IDS_TABLE_UNKNOWN}};
    SensorVerdict verdict{CHECK_OK, {}};
    const uint16_t config = table[SENSOR_CONFIGURATION];
    if (config & ~(allowed & SENSOR_CONFIGS))
        verdict.faults.push_back(IDS_CONFIGURATION_NOT_KNOWN);
    const int chosen = CountBits16(config & SENSOR_CONFIGS);
    if (chosen == 0)
        verdict.faults.push_back(IDS_NO_CONFIGURATION);
    else if (chosen == 2)
        verdict.faults.push_back(IDS_MANY_CONFIGURATIONS);
    if (!verdict.faults.empty())
        verdict.state = CHECK_ERRORS;
    return verdict;
}
