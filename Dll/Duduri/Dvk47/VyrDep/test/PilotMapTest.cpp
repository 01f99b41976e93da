// The pure pieces: a pilot map's recording mode and the recorded durations' text.

#include "PilotMap.h"
#include "RecordingTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A map of nx columns of ny values; axes 1, 2, ...
std::vector<uint16_t> Map(uint16_t nx, uint16_t ny, std::vector<uint16_t> values)
{
    std::vector<uint16_t> map{0, nx, ny, 0, 0, 0, 0, 0, 0};
    for (uint16_t k = 1; k <= nx; ++k)
        map.push_back(k);
    for (uint16_t k = 1; k <= ny; ++k)
        map.push_back(k);
    map.insert(map.end(), values.begin(), values.end());
    map[0] = static_cast<uint16_t>(map.size() * 2);
    return map;
}

TEST(PilotMap, ModeByColumnsAndCondition)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> map;
        int32_t condition;
        int mode;
    };
    const std::vector<Case> cases{
        {"one column of zeros", Map(1, 2, {0, 0}), -1, PILOT_NONE},
        {"one column with a value", Map(1, 2, {0, 5}), -1, PILOT_INVALID},
        {"first column only", Map(2, 2, {3, 0, 0, 0}), 7, PILOT_MINIMUM},
        {"second column only", Map(2, 2, {0, 0, 0, 4}), 7, PILOT_MAXIMUM},
        {"both columns", Map(2, 2, {1, 0, 1, 0}), 7, PILOT_INVALID},
        {"neither column", Map(2, 2, {0, 0, 0, 0}), 7, PILOT_INVALID},
        // Without a second condition only the first value of each column counts.
        {"no condition: first values only", Map(2, 2, {0, 9, 5, 0}), -1, PILOT_MAXIMUM},
        {"three columns", Map(3, 1, {1, 0, 0}), -1, PILOT_INVALID},
        {"no column", Map(0, 1, {}), -1, PILOT_INVALID},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PilotMapMode(c.map, c.condition), c.mode) << c.what;
}

TEST(PilotMap, ShortMapIsNeverReadPastItsEnd)
{
    std::vector<uint16_t> map = Map(2, 3, {0, 0, 0, 1, 0, 0});
    map.pop_back();
    EXPECT_EQ(PilotMapMode(map, 7), PILOT_INVALID);
    EXPECT_EQ(PilotMapMode(std::vector<uint16_t>{4, 2}, -1), PILOT_INVALID);
    const std::vector<uint16_t> huge{20, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(PilotMapMode(huge, -1), PILOT_INVALID);
}

TEST(RecordingTimes, DurationInHoursMinutesSecondsHundredths)
{
    EXPECT_EQ(DurationText(3723450), L"1h/2mn/3s/45cent");
    EXPECT_EQ(DurationText(0), L"0h/0mn/0s/0cent");
    EXPECT_EQ(DurationText(0xFFFFFFFFu), L"1193h/2mn/47s/29cent");
}

} // namespace
