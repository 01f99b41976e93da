#include "PilotMap.h"

#include <algorithm>

namespace
{

// Whether any of the first `count` values of column `column` is not 0.
bool ColumnHolds(std::span<const uint16_t> map, size_t column, size_t count)
{
    const size_t nx = map[MAP_NX];
    const size_t ny = map[MAP_NY];
    const auto first = map.begin() + static_cast<ptrdiff_t>(MAP_AXES + nx + ny + column * ny);
    return std::any_of(first, first + static_cast<ptrdiff_t>(count), [](uint16_t v) { return v != 0; });
}

} // namespace

bool PilotMapComplete(std::span<const uint16_t> map)
{
    if (map.size() <= MAP_NY)
        return false;
    const size_t nx = map[MAP_NX];
    const size_t ny = map[MAP_NY];
    return map.size() >= MAP_AXES + nx + ny + nx * ny;
}

int PilotMapMode(std::span<const uint16_t> map, int32_t conditionId)
{
    if (!PilotMapComplete(map))
        return PILOT_INVALID;
    const size_t nx = map[MAP_NX];
    const size_t ny = map[MAP_NY];
    if (nx == 1)
        return ColumnHolds(map, 0, ny) ? PILOT_INVALID : PILOT_NONE;
    if (nx != 2)
        return PILOT_INVALID;
    const size_t count = conditionId == -1 ? std::min<size_t>(1, ny) : ny;
    const bool first = ColumnHolds(map, 0, count);
    const bool second = ColumnHolds(map, 1, count);
    if (first == second)
        return PILOT_INVALID;
    return first ? PILOT_MINIMUM : PILOT_MAXIMUM;
}
