#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// A channel's pilot map, in the map layout: nx (word 1) points of the first axis, ny (word 2) of
// the second, the flags (word 3), words 4 to 8, the first axis from word 9, the second after it,
// then nx columns of ny values.
inline constexpr size_t MAP_NX = 1;
inline constexpr size_t MAP_NY = 2;
inline constexpr size_t MAP_FLAGS = 3;
inline constexpr size_t MAP_AXES = 9;

// The recording modes a pilot map allows.
enum PilotMode : int
{
    PILOT_INVALID = -1,
    PILOT_NONE = 0,
    PILOT_MINIMUM = 1,
    PILOT_MAXIMUM = 2,
};

// Whether the map holds every word its header announces (9 + nx + ny + nx * ny).
bool PilotMapComplete(std::span<const uint16_t> map);

// The recording mode of the map: one column all 0 records nothing; two columns record the minimum
// when only the first holds values other than 0, the maximum when only the second does, looking
// at their first value alone when there is no second condition (conditionId -1). Any other map,
// and one shorter than its header says, is invalid.
int PilotMapMode(std::span<const uint16_t> map, int32_t conditionId);
