#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vyrmis
{

// The coil load times in microseconds at 8, 10, 12, 14 and 16 volts.
using LoadTimes = std::array<uint32_t, 5>;

// The ignition arrangement the map is computed for (the dialog's three radio buttons, or none).
enum class Ignition
{
    None,
    Distributed,
    LostSpark,
    FullStatic,
};

// The largest load time the dialog accepts, and the time the edits show when the map gives none.
inline constexpr uint32_t MAX_LOAD_TIME = 10000;

// The coil loading map for these load times: the engine speeds up to where each voltage's full
// load time still fits, by the five supply voltages, each value the load angle (65536 = 720
// degrees). With distributed ignition the cycle is shared by the cylinders (at least one).
std::vector<uint16_t> CoilLoadMap(const LoadTimes& times, Ignition ignition, uint32_t cylinders);

// The load times an existing map gives at its first engine speed of 3000 RPM or more, for each of
// the five voltages its second axis holds; MAX_LOAD_TIME for the others, and for all of them when
// the map has no such speed or is too short.
LoadTimes InitialLoadTimes(std::span<const uint16_t> map);

} // namespace vyrmis
