#include "GroupTable.h"

#include "Framework/Tables/WordPair.h"

#include <algorithm>

std::vector<uint16_t> DefaultGroupTable()
{
    std::vector<uint16_t> table{GROUP_TABLE_BYTES};
    table.insert(table.end(), std::begin(GROUP_LAYOUT_WORDS), std::end(GROUP_LAYOUT_WORDS));
    for (size_t g = 0; g < GROUP_COUNT; ++g)
        table.insert(table.end(), {0, 0xFFFF});
    table.resize(GROUP_TABLE_BYTES / 2, 0);
    return table;
}

bool GroupEnabled(std::span<const uint16_t> table, size_t g)
{
    return GroupIdWord(g) + 1 < table.size() && table[GroupIdWord(g)] != 0;
}

int32_t LimitValue(std::span<const uint16_t> table, size_t word, const ValueRange& range)
{
    if (word >= table.size())
        return 0;
    return range.minimum < 0 ? static_cast<int16_t>(table[word]) : static_cast<int32_t>(table[word]);
}

int32_t GroupMinimum(std::span<const uint16_t> table, size_t g, const ValueRange& range)
{
    return LimitValue(table, GroupMinimumWord(g), range);
}

int32_t GroupMaximum(std::span<const uint16_t> table, size_t g, const ValueRange& range)
{
    return LimitValue(table, GroupMaximumWord(g), range);
}

bool LimitsOutside(std::span<const uint16_t> table, size_t g, const ValueRange& range)
{
    const int32_t minimum = GroupMinimum(table, g, range);
    const int32_t maximum = GroupMaximum(table, g, range);
    return minimum < range.minimum || minimum > range.maximum || maximum < range.minimum ||
           maximum > range.maximum || minimum > maximum;
}

bool MinimumAboveMaximum(std::span<const uint16_t> table, size_t g, const ValueRange& range)
{
    return GroupMinimum(table, g, range) > GroupMaximum(table, g, range);
}

void SetLimit(std::vector<uint16_t>& table, size_t word, int32_t value)
{
    if (word < table.size())
        table[word] = static_cast<uint16_t>(value);
}

void ClampLimits(std::vector<uint16_t>& table, size_t g, const ValueRange& range)
{
    const int32_t minimum = std::max(GroupMinimum(table, g, range), range.minimum);
    const int32_t maximum = std::max(std::min(GroupMaximum(table, g, range), range.maximum), minimum);
    SetLimit(table, GroupMinimumWord(g), minimum);
    SetLimit(table, GroupMaximumWord(g), maximum);
}

void SetGroupVariable(std::vector<uint16_t>& table, size_t g, int32_t id)
{
    StorePairInput(table, GroupIdWord(g), id);
}
