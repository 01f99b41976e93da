// The coil loading map computed from the load times, and the load times read back from a map.
#include "CoilLoadMap.h"

#include "Framework/Tables/TableChecks.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vyrmis
{
namespace
{

using ::testing::ElementsAreArray;

std::vector<uint16_t> Speeds(const std::vector<uint16_t>& map)
{
    return {map.begin() + 9, map.begin() + 9 + map[1]};
}

std::vector<uint16_t> Column(const std::vector<uint16_t>& map, size_t j)
{
    const auto first = map.begin() + 14 + map[1] + static_cast<std::ptrdiff_t>(5 * j);
    return {first, first + 5};
}

TEST(CoilLoadMap, SpeedAxisAndAnglesFollowTheLoadTimesAndTheIgnition)
{
    struct Case
    {
        std::string what;
        LoadTimes times;
        Ignition ignition;
        uint32_t cylinders;
        std::vector<uint16_t> speeds;
        std::vector<uint16_t> firstColumn, lastColumn;
    };
    const std::vector<Case> cases{
        {"distributed, 4 cylinders",
         {4000, 3500, 3000, 2500, 2000},
         Ignition::Distributed,
         4,
         {100, 200, 500, 1000, 6315, 7058, 8000, 9230, 10909},
         {218, 191, 163, 136, 109},
         {11915, 11915, 11915, 11915, 11915}},
        {"five equal times, full static",
         {3000, 3000, 3000, 3000, 3000},
         Ignition::FullStatic,
         4,
         {100, 200, 500, 1000, 32000},
         {163, 163, 163, 163, 163},
         {52428, 52428, 52428, 52428, 52428}},
        {"distributed, 12 cylinders: 1000 is above the first limit",
         {10000, 8000, 6000, 4000, 2000},
         Ignition::Distributed,
         12,
         {100, 200, 500, 930, 1142, 1481, 2105, 3636},
         {546, 436, 327, 218, 109},
         {3972, 3972, 3972, 3972, 3971}},
        {"no load time: the top speed is taken as 65535",
         {0, 0, 0, 0, 0},
         Ignition::FullStatic,
         0,
         {100, 200, 500, 1000, 65535},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}},
        {"lost spark: half a cycle whatever the cylinders",
         {4000, 3500, 3000, 2500, 2000},
         Ignition::LostSpark,
         0,
         {100, 200, 500, 1000, 12631, 14117, 16000, 18461, 21818},
         {218, 191, 163, 136, 109},
         {23831, 23831, 23831, 23831, 23831}},
    };
    for (const Case& c : cases)
    {
        const std::vector<uint16_t> map = CoilLoadMap(c.times, c.ignition, c.cylinders);
        const size_t n = c.speeds.size();
        ASSERT_EQ(map.size(), 6 * n + 14) << c.what;
        EXPECT_EQ(map[0], map.size() * 2) << c.what;
        EXPECT_THAT(std::vector<uint16_t>(map.begin() + 1, map.begin() + 9),
                    ElementsAreArray<uint16_t>({static_cast<uint16_t>(n), 5, 0, 2, 0, 0, 0, 0xFFFF}))
            << c.what;
        EXPECT_THAT(Speeds(map), ElementsAreArray(c.speeds)) << c.what;
        EXPECT_THAT(std::vector<uint16_t>(map.begin() + 9 + n, map.begin() + 14 + n),
                    ElementsAreArray<uint16_t>({8000, 10000, 12000, 14000, 16000}))
            << c.what;
        EXPECT_THAT(Column(map, 0), ElementsAreArray(c.firstColumn)) << c.what;
        EXPECT_THAT(Column(map, n - 1), ElementsAreArray(c.lastColumn)) << c.what;
        EXPECT_TRUE(CheckMapTable(map)) << c.what;
    }
}

TEST(CoilLoadMap, LoadTimesComeBackFromTheFirstSpeedOfAtLeast3000)
{
    const LoadTimes times{4000, 3500, 3000, 2500, 2000};
    const std::vector<uint16_t> map = CoilLoadMap(times, Ignition::Distributed, 4);
    // 6315 RPM is the first speed of 3000 or more; the angles there give the times back, rounded down.
    EXPECT_THAT(InitialLoadTimes(map), ElementsAreArray<uint32_t>({3999, 3499, 2999, 2499, 1999}));

    // No speed of 3000: every edit shows 10000; a voltage axis of other values keeps 10000 there.
    std::vector<uint16_t> slow{0, 2, 2, 0, 0, 0, 0, 0, 0, 1000, 2000, 8000, 10000, 1, 2, 3, 4};
    slow[0] = static_cast<uint16_t>(slow.size() * 2);
    EXPECT_THAT(InitialLoadTimes(slow), ElementsAreArray<uint32_t>({10000, 10000, 10000, 10000, 10000}));
    std::vector<uint16_t> fast{0, 1, 2, 0, 0, 0, 0, 0, 0, 4000, 8000, 9000, 1000, 2000};
    fast[0] = static_cast<uint16_t>(fast.size() * 2);
    EXPECT_THAT(InitialLoadTimes(fast), ElementsAreArray<uint32_t>({457, 10000, 10000, 10000, 10000}));
    // A map cut short of its values keeps the defaults where the angles are missing.
    EXPECT_THAT(InitialLoadTimes(std::vector<uint16_t>(fast.begin(), fast.begin() + 12)),
                ElementsAreArray<uint32_t>({10000, 10000, 10000, 10000, 10000}));
}

} // namespace
} // namespace vyrmis
