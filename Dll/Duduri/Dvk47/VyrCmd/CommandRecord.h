#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyrcmd
{

// An output's command record: its configuration table, twenty 16-bit words.
using CommandRecord = std::vector<uint16_t>;

inline constexpr size_t RECORD_WORDS = 20;
inline constexpr size_t RECORD_BYTES = 40;
inline constexpr std::array<uint16_t, 5> kRecordStructureWords{4, 7, 9, 11, 13};

enum RecordWord : size_t
{
    REC_CODE = 6,
    REC_MODE = 7,
    REC_FIRST_VERTICAL = 8,
    REC_FIRST_HORIZONTAL = 10,
    REC_SECOND_VERTICAL = 12,
    REC_SECOND_HORIZONTAL = 14,
    REC_PARAMETER = 16,
    REC_PEAK_DURATION = 17,
    REC_PEAK_LEVEL = 18,
    REC_HOLD_LEVEL = 19,
};

// A record read from the host may be short: a word it does not hold reads as 0, which is no
// known code, mode or input.
inline uint16_t RecordWordAt(const CommandRecord& record, size_t word)
{
    return word < record.size() ? record[word] : 0;
}

inline uint16_t RecordCode(const CommandRecord& record)
{
    return RecordWordAt(record, REC_CODE);
}

// The scale input identifier held in words low and low + 1, low half first.
inline uint32_t RecordInputId(const CommandRecord& record, size_t low)
{
    return (uint32_t{RecordWordAt(record, low + 1)} << 16) | RecordWordAt(record, low);
}

// The scale input of the map whose input words start at low, as the host takes it: -1 (none) when
// the low word is 0.
inline constexpr int32_t NO_SCALE_INPUT = -1;
inline int32_t ScaleInputOf(const CommandRecord& record, size_t low)
{
    return RecordWordAt(record, low) == 0 ? NO_SCALE_INPUT : static_cast<int32_t>(RecordInputId(record, low));
}

// Forty bytes whose word 0 matches.
inline bool RecordHasKnownFormat(const CommandRecord& record)
{
    return record.size() == RECORD_WORDS && record[0] / 2 == RECORD_WORDS;
}

} // namespace vyrcmd
