#include "CalTable.h"

#include "Framework/Protocol/ModuleInstance.h"
#include "Framework/Tables/TableChecks.h"

namespace vyrcal
{

TableVerdict JudgeCalibrationTable(std::span<const uint16_t> words)
{
    if (!CheckMapTable(words) || words[CAL_POINTS_X] != 1 || words[CAL_POINTS_Y] != 2)
        return {CHECK_FORMAT_UNKNOWN, IDS_TABLE_UNKNOWN};
    const uint16_t low = words[CAL_LOW_POSITION];
    const uint16_t high = words[CAL_HIGH_POSITION];
    if (!(low == 0 && high == CAL_FULL_POSITION) && !(low == CAL_FULL_POSITION && high == 0))
        return {CHECK_ERRORS, IDS_TABLE_POSITIONS};
    return {CHECK_OK, 0};
}

std::vector<uint16_t> DefaultCalibrationTable()
{
    return {CAL_TABLE_WORDS * 2, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 0, 5000, 0, CAL_FULL_POSITION};
}

void SetResultWords(std::vector<uint16_t>& table, int32_t mini, int32_t maxi)
{
    if (table.size() < CAL_TABLE_WORDS)
        return;
    const bool rising = mini < maxi;
    table[CAL_LOW_READING] = static_cast<uint16_t>(rising ? mini : maxi);
    table[CAL_HIGH_READING] = static_cast<uint16_t>(rising ? maxi : mini);
    table[CAL_LOW_POSITION] = rising ? 0 : CAL_FULL_POSITION;
    table[CAL_HIGH_POSITION] = rising ? CAL_FULL_POSITION : 0;
}

} // namespace vyrcal
