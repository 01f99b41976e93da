#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vyrcal
{

// A calibration table: a map of one point on its first axis and two on its second, 14 words,
// telling the ECU which position (0 to 1000, 0.1 % steps) each end of a potentiometer's raw
// reading stands for.
inline constexpr size_t CAL_TABLE_WORDS = 14;
enum CalTableWord : size_t
{
    CAL_POINTS_X = 1,
    CAL_POINTS_Y = 2,
    CAL_LOW_READING = 10,
    CAL_HIGH_READING = 11,
    CAL_LOW_POSITION = 12,
    CAL_HIGH_POSITION = 13,
};
inline constexpr uint16_t CAL_FULL_POSITION = 1000;

// String ids of the check's two report lines.
inline constexpr uint32_t IDS_TABLE_UNKNOWN = 18000;
inline constexpr uint32_t IDS_TABLE_POSITIONS = 18001;

// What the check finds in a table: its state (CHECK_FORMAT_UNKNOWN, CHECK_ERRORS, CHECK_OK) and
// the report line's string id, 0 for none.
struct TableVerdict
{
    int32_t state;
    uint32_t textId;
};
TableVerdict JudgeCalibrationTable(std::span<const uint16_t> words);

// The table a calibration starts from when the Calibset's is of no known shape.
std::vector<uint16_t> DefaultCalibrationTable();

// Puts the two recorded ends into the table: the lower reading first, with the position that its
// end stands for (mini: 0, maxi: 1000). A table shorter than CAL_TABLE_WORDS is left alone.
void SetResultWords(std::vector<uint16_t>& table, int32_t mini, int32_t maxi);

} // namespace vyrcal
