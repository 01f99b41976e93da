#include "Framework/Tables/WordPair.h"

uint32_t PairValue(std::span<const uint16_t> table, size_t low)
{
    if (low + 1 >= table.size())
        return 0;
    return table[low] | (static_cast<uint32_t>(table[low + 1]) << 16);
}

int32_t PairInput(std::span<const uint16_t> table, size_t low)
{
    const uint32_t value = PairValue(table, low);
    return (value & 0xFFFF) == 0 ? -1 : static_cast<int32_t>(value);
}

void StorePairInput(std::span<uint16_t> table, size_t low, int32_t id)
{
    if (low + 1 >= table.size())
        return;
    const uint32_t value = id == -1 ? 0xFFFF0000u : static_cast<uint32_t>(id);
    table[low] = static_cast<uint16_t>(value & 0xFFFF);
    table[low + 1] = static_cast<uint16_t>(value >> 16);
}
