#pragma once

#include <cstddef>
#include <cstdint>

// A channel's recording table: 21 words, written by the module and by the ECU.
inline constexpr size_t RECORDING_BYTES = 42;
inline constexpr size_t REC_MARKS = 1; // words 1 to 3: 2, 8, 10
inline constexpr size_t REC_FLAGS = 4;
inline constexpr size_t REC_IMMEDIATE_DELAY = 5;
inline constexpr size_t REC_CUMULATIVE_DELAY = 6;
inline constexpr size_t REC_SWITCH_OFF_DELAY = 7;
inline constexpr size_t REC_OVERSHOOT_LIMIT = 8;
inline constexpr size_t REC_DATA = 9;       // pair, low half first
inline constexpr size_t REC_CONDITION = 11; // pair
inline constexpr size_t REC_EXTREME = 13;
inline constexpr size_t REC_COUNT = 14;
inline constexpr size_t REC_EXTREME_TIME = 15; // 32 bits, low half first
inline constexpr size_t REC_TOTAL_TIME = 17;   // 32 bits
inline constexpr size_t REC_RESULTS_END = 21;  // words 14 to 20 are cleared with the results

inline constexpr uint16_t REC_MARK_WORDS[3] = {2, 8, 10};

// Flags word bits.
inline constexpr uint16_t REC_IMMEDIATE_ALARM = 0x1;
inline constexpr uint16_t REC_CUMULATIVE_ALARM = 0x2;
inline constexpr uint16_t REC_ALARMS = REC_IMMEDIATE_ALARM | REC_CUMULATIVE_ALARM;
inline constexpr uint16_t REC_MINIMUM = 0x4000;
inline constexpr uint16_t REC_MAXIMUM = 0x8000;
inline constexpr uint16_t REC_MODES = REC_MINIMUM | REC_MAXIMUM;

// The largest delay or count a recording table holds.
inline constexpr uint32_t REC_MAX_DELAY = 60000;
