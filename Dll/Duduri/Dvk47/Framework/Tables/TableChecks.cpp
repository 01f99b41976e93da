#include "Framework/Tables/TableChecks.h"

namespace
{

constexpr uint16_t kMapFreeX = 0x1 | 0x4;
constexpr uint16_t kMapFreeY = 0x2 | 0x8;

bool SizeWordMatches(std::span<const uint16_t> table)
{
    return !table.empty() && static_cast<size_t>(table[0] >> 1) == table.size();
}

bool StrictlyIncreasing(std::span<const uint16_t> axis)
{
    for (size_t i = 1; i < axis.size(); ++i)
        if (axis[i] <= axis[i - 1])
            return false;
    return true;
}

} // namespace

bool CheckTableLength(std::span<const uint16_t> table, size_t expectedBytes)
{
    return table.size() * 2 == expectedBytes && SizeWordMatches(table);
}

bool CheckMapTable(std::span<const uint16_t> table)
{
    if (!SizeWordMatches(table) || table.size() < MAP_HEADER_WORDS)
        return false;
    const uint64_t nx = table[1];
    const uint64_t ny = table[2];
    if (nx == 0 || ny == 0 || table.size() != ny * (nx + 1) + nx + MAP_HEADER_WORDS)
        return false;
    const uint16_t flags = table[3];
    const auto x = table.subspan(MAP_HEADER_WORDS, nx);
    const auto y = table.subspan(MAP_HEADER_WORDS + nx, ny);
    return ((flags & kMapFreeX) || StrictlyIncreasing(x)) && ((flags & kMapFreeY) || StrictlyIncreasing(y));
}
