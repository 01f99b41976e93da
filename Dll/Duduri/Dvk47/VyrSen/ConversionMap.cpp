#include "ConversionMap.h"

#include "Framework/Tables/TableChecks.h"

#include <algorithm>

namespace vyrsen
{
namespace
{

size_t CellsStart(std::span<const uint16_t> map)
{
    return MAP_HEADER_WORDS + size_t{map[1]} + map[2];
}

} // namespace

uint16_t MapLines(std::span<const uint16_t> map)
{
    return map.size() > 1 ? map[1] : 0;
}

bool MapHoldsCells(std::span<const uint16_t> map)
{
    return map.size() >= MAP_HEADER_WORDS && map.size() >= CellsStart(map) + size_t{map[1]} * map[2];
}

bool OnOffCellsValid(std::span<const uint16_t> map)
{
    if (!(map[3] & MAP_ON_OFF))
        return true;
    const auto cells = map.subspan(CellsStart(map), size_t{map[1]} * map[2]);
    return std::all_of(cells.begin(), cells.end(), [](uint16_t cell) { return cell <= 1; });
}

} // namespace vyrsen
