#include "PilotTypes.h"

#include "StringIds.h"

#include "Framework/Tables/WordPair.h"

namespace vyrpil
{

const std::array<CalculationType, TYPE_COUNT>& CalculationTypes()
{
    static const std::array<CalculationType, TYPE_COUNT> types{{
        {PILOT_COORDINATE, IDS_TYPE_COORDINATE},
        {PILOT_AVERAGE, IDS_TYPE_AVERAGE},
        {PILOT_DIFFERENTIAL, IDS_TYPE_DIFFERENTIAL},
        {PILOT_INTEGRAL, IDS_TYPE_INTEGRAL},
        {PILOT_TEMPORAL, IDS_TYPE_TEMPORAL},
        {PILOT_SIGNED_DIVISION, IDS_TYPE_SIGNED_DIVISION},
        {PILOT_MASK_ANY_SET, IDS_TYPE_MASK_ANY_SET},
        {PILOT_MASK_ANY_RESET, IDS_TYPE_MASK_ANY_RESET},
        {PILOT_MASK_ALL_SET, IDS_TYPE_MASK_ALL_SET},
        {PILOT_MASK_ALL_RESET, IDS_TYPE_MASK_ALL_RESET},
    }};
    return types;
}

uint16_t LowestTypeBit(uint32_t word)
{
    const uint32_t types = word & TYPE_BITS;
    return static_cast<uint16_t>(types & (~types + 1));
}

size_t TypeNumber(uint16_t bit)
{
    for (size_t t = 0; t < TYPE_COUNT; ++t)
        if (CalculationTypes()[t].bit == bit)
            return t + 1;
    return 0;
}

uint16_t LimitWord(std::span<const uint16_t> limits, size_t word)
{
    return word < limits.size() ? limits[word] : 0;
}

bool LimitsTableValid(std::span<const uint32_t> table)
{
    if (table.size() != LIMIT_WORDS || table[0] / 4 != LIMIT_WORDS)
        return false;
    for (size_t t = 1; t <= 6; ++t)
        if (table[3 * t - 2] > table[3 * t - 1])
            return false;
    return true;
}

std::vector<uint16_t> LimitsWords(std::span<const uint32_t> table)
{
    // Word 0 is never read; it holds the size in bytes of the 16-bit words, doubled.
    std::vector<uint16_t> limits{248};
    for (size_t k = 1; k < LIMIT_WORDS && k < table.size(); ++k)
        limits.push_back(static_cast<uint16_t>(table[k] & 0xFFFF));
    return limits;
}

bool ClampCells(std::vector<uint16_t>& map, uint16_t typeBit, std::span<const uint16_t> limits)
{
    const size_t t = TypeNumber(typeBit);
    if (t == 0 || map.size() < 3)
        return false;
    const size_t columns = map[1];
    const size_t rows = map[2];
    const size_t first = 9 + columns + rows;
    if (map.size() < first + columns * rows)
        return false;
    const uint16_t lowest = LowestCell(limits, t);
    const uint16_t highest = HighestCell(limits, t);
    bool changed = false;
    for (size_t k = first; k < first + columns * rows; ++k)
    {
        uint16_t cell = map[k];
        if (typeBit == PILOT_TEMPORAL)
            cell = cell >= 1 && cell <= 0x7FFF ? 0x8000 : cell;
        else if (cell > highest)
            cell = highest;
        else if (cell < lowest)
            cell = lowest;
        changed = changed || cell != map[k];
        map[k] = cell;
    }
    return changed;
}

bool HasRecordShape(std::span<const uint16_t> record)
{
    return record.size() == RECORD_WORDS && record[REC_SIZE] / 2 == RECORD_WORDS;
}

std::vector<uint16_t> EditedRecord(std::span<const uint16_t> record)
{
    std::vector<uint16_t> copy(record.begin(), record.end());
    const uint16_t marks[] = {2, 6, 8};
    for (size_t k = REC_MARK_1; k <= REC_MARK_3 && k < copy.size(); ++k)
        copy[k] = marks[k - REC_MARK_1];
    return copy;
}

uint16_t RecordWord(std::span<const uint16_t> record, size_t word)
{
    return word < record.size() ? record[word] : 0;
}

uint32_t VerticalInput(std::span<const uint16_t> record)
{
    return RecordWord(record, REC_VERTICAL_LOW) ? PairValue(record, REC_VERTICAL_LOW) : 0;
}

uint32_t HorizontalInput(std::span<const uint16_t> record)
{
    return RecordWord(record, REC_HORIZONTAL_LOW) ? PairValue(record, REC_HORIZONTAL_LOW) : 0;
}

} // namespace vyrpil
