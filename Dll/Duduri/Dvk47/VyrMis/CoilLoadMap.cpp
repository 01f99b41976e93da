#include "CoilLoadMap.h"

#include <algorithm>
#include <cstddef>

namespace vyrmis
{

namespace
{

constexpr double kCycleMicrosRpm = 120000000.0; // one engine cycle (two turns) at 1 RPM
constexpr uint32_t kCycle = 120000000;
constexpr uint32_t kSparkMargin = 750; // microseconds kept after the load for the spark
constexpr uint32_t kTopSpeed = 0xFFFF;
constexpr uint32_t kFirstKnownSpeed = 3000;
constexpr std::array<uint16_t, 5> kVoltages{8000, 10000, 12000, 14000, 16000};
constexpr std::array<uint32_t, 4> kFixedSpeeds{100, 200, 500, 1000};
constexpr size_t kHeaderWords = 9;

uint32_t CycleShare(Ignition ignition, uint32_t cylinders)
{
    switch (ignition)
    {
    case Ignition::Distributed:
        return kCycle / std::max<uint32_t>(cylinders, 1);
    case Ignition::LostSpark:
        return kCycle / 2;
    case Ignition::None:
    case Ignition::FullStatic:
        break;
    }
    return kCycle;
}

// The speed axis: the fixed low speeds below the first voltage's limit, then the limits, each
// once.
std::vector<uint32_t> SpeedAxis(const std::array<uint32_t, 5>& limits)
{
    std::vector<uint32_t> speeds(kFixedSpeeds.begin(), kFixedSpeeds.end());
    speeds.insert(speeds.end(), limits.begin(), limits.end());
    for (size_t k = limits.size() - 1; k > 0; --k)
        if (limits[k] == limits[k - 1])
            speeds.erase(speeds.begin() + static_cast<std::ptrdiff_t>(kFixedSpeeds.size() + k));
    for (size_t i = kFixedSpeeds.size(); i-- > 0;)
        if (kFixedSpeeds[i] >= limits[0])
            speeds.erase(speeds.begin() + static_cast<std::ptrdiff_t>(i));
    return speeds;
}

uint16_t LoadAngle(uint32_t speed, uint32_t time, uint32_t share)
{
    const double usable =
        std::max(0.0, std::min<double>(time, static_cast<double>(share) / speed - kSparkMargin));
    const double angle = speed * usable * 65536.0 / kCycleMicrosRpm;
    return angle >= 65535.0 ? uint16_t{0xFFFF} : static_cast<uint16_t>(angle);
}

} // namespace

std::vector<uint16_t> CoilLoadMap(const LoadTimes& times, Ignition ignition, uint32_t cylinders)
{
    const uint32_t share = CycleShare(ignition, cylinders);
    std::array<uint32_t, 5> limits{};
    for (size_t k = 0; k < times.size(); ++k)
        limits[k] = std::min(share / (times[k] + kSparkMargin), kTopSpeed);
    const std::vector<uint32_t> speeds = SpeedAxis(limits);
    const size_t n = speeds.size();
    std::vector<uint16_t> map(kHeaderWords, 0);
    map[0] = static_cast<uint16_t>((6 * n + 14) * 2);
    map[1] = static_cast<uint16_t>(n);
    map[2] = static_cast<uint16_t>(kVoltages.size());
    map[4] = 2;
    map[8] = 0xFFFF;
    for (uint32_t speed : speeds)
        map.push_back(static_cast<uint16_t>(speed));
    map.insert(map.end(), kVoltages.begin(), kVoltages.end());
    for (uint32_t speed : speeds)
        for (uint32_t time : times)
            map.push_back(LoadAngle(speed, time, share));
    return map;
}

LoadTimes InitialLoadTimes(std::span<const uint16_t> map)
{
    LoadTimes times;
    times.fill(MAX_LOAD_TIME);
    if (map.size() < kHeaderWords)
        return times;
    const size_t nx = map[1];
    const size_t ny = map[2];
    const size_t values = kHeaderWords + nx + ny;
    if (map.size() < values)
        return times;
    size_t j = 0;
    while (j < nx && map[kHeaderWords + j] < kFirstKnownSpeed)
        ++j;
    if (j == nx)
        return times;
    const uint32_t period = kCycle / map[kHeaderWords + j];
    for (size_t k = 0; k < times.size() && k < ny; ++k)
    {
        const size_t angle = values + j * ny + k;
        if (map[kHeaderWords + nx + k] == kVoltages[k] && angle < map.size())
            times[k] = (static_cast<uint32_t>(map[angle]) * period) >> 16;
    }
    return times;
}

} // namespace vyrmis
