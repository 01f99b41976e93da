#include "GeaTable.h"

#include <algorithm>

namespace vyrgea
{

namespace
{

constexpr uint16_t OLD_LAYOUT = 9;
constexpr size_t OLD_HEAD_WORDS = 35;
// Words 2 onwards: 16, 18, ..., 30 in the current layout, up to 32 in the older one.
constexpr size_t DIRECTORY_WORDS = 8;
constexpr size_t OLD_DIRECTORY_WORDS = 9;
// The old layout's blanking time, single RPM limit and the words carried over unchanged.
constexpr size_t OLD_BLANKING = 11;
constexpr size_t OLD_RPM_LIMIT = 12;
constexpr size_t OLD_KEPT_FIRST = 13;
constexpr size_t OLD_KEPT_LAST = 26;

bool HasDirectory(std::span<const uint16_t> table, size_t count)
{
    for (size_t k = 0; k < count; ++k)
        if (table[2 + k] != 16 + 2 * k)
            return false;
    return true;
}

bool HasLayout(std::span<const uint16_t> table, uint16_t layout, size_t headWords, size_t directoryWords)
{
    return table.size() >= headWords && table[GEA_LAYOUT] == layout && HasDirectory(table, directoryWords) &&
           (table.size() - headWords) % GEARBOX_GEAR_WORDS == 0;
}

} // namespace

GearboxLayout LayoutOf(std::span<const uint16_t> table)
{
    if (table.empty() || table[0] != 2 * table.size())
        return GearboxLayout::Unknown;
    if (HasLayout(table, GEARBOX_LAYOUT, GEARBOX_HEAD_WORDS, DIRECTORY_WORDS))
        return GearboxLayout::Current;
    if (HasLayout(table, OLD_LAYOUT, OLD_HEAD_WORDS, OLD_DIRECTORY_WORDS))
        return GearboxLayout::Old;
    return GearboxLayout::Unknown;
}

std::vector<uint16_t> CurrentLayoutOf(std::span<const uint16_t> old)
{
    std::vector<uint16_t> table{0, GEARBOX_LAYOUT};
    for (uint16_t k = 0; k < DIRECTORY_WORDS; ++k)
        table.push_back(static_cast<uint16_t>(16 + 2 * k));
    table.insert(table.end(), {old[OLD_BLANKING], old[OLD_RPM_LIMIT], old[OLD_RPM_LIMIT]});
    table.insert(table.end(), old.begin() + OLD_KEPT_FIRST, old.begin() + OLD_KEPT_LAST + 1);
    table.insert(table.end(), {0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF});
    table.insert(table.end(), old.begin() + OLD_HEAD_WORDS, old.end());
    table[0] = static_cast<uint16_t>(2 * table.size());
    return table;
}

size_t GearCount(std::span<const uint16_t> table)
{
    return table.size() < GEARBOX_HEAD_WORDS ? 0 : (table.size() - GEARBOX_HEAD_WORDS) / GEARBOX_GEAR_WORDS;
}

size_t OfferedGears(uint32_t maxGears)
{
    constexpr size_t MOST_WORDS = 0xFFFF / 2;
    return std::min<size_t>(maxGears, (MOST_WORDS - GEARBOX_HEAD_WORDS) / GEARBOX_GEAR_WORDS);
}

uint16_t WordAt(std::span<const uint16_t> table, size_t word)
{
    return word < table.size() ? table[word] : 0;
}

} // namespace vyrgea
