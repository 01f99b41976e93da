#include "TestValue.h"

#include "Framework/Tables/TableChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A map as the Calibset holds it: header (size, nx, ny, flags, five unused words), the first
// axis, the second axis, then the values of point (i, j) at i x ny + j.
std::vector<uint16_t> Map(const std::vector<uint16_t>& first, const std::vector<uint16_t>& second,
                          const std::vector<uint16_t>& values, uint16_t flags = 0)
{
    std::vector<uint16_t> map{
        0, static_cast<uint16_t>(first.size()), static_cast<uint16_t>(second.size()), flags, 0, 0, 0, 0, 0};
    map.insert(map.end(), first.begin(), first.end());
    map.insert(map.end(), second.begin(), second.end());
    map.insert(map.end(), values.begin(), values.end());
    map[0] = static_cast<uint16_t>(map.size() * 2);
    return map;
}

// The value is read at 3000 on the first axis and at the voltage on the second, then scaled by
// 40000 / 65536.
TEST(TestValue, ReadsTheMapAtTheTestSpeedAndTheVoltage)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> map;
        int32_t voltage;
        int32_t expected;
    };
    const Case cases[] = {
        {"one point", Map({500}, {12}, {1000}), 12, (1000 * 40000) >> 16},
        {"between 2000 and 4000: 300", Map({1000, 2000, 4000}, {12}, {100, 200, 400}), 12, 183},
        {"a value of 1 gives 0", Map({1000, 2000, 4000}, {12}, {1, 1, 1}), 12, 0},
        {"3000 below the first point", Map({3500, 4000}, {12}, {300, 400}), 12, (300 * 40000) >> 16},
        {"3000 above the last point", Map({1000, 2000}, {12}, {100, 200}), 12, (200 * 40000) >> 16},
        {"held first axis", Map({1000, 2000, 4000}, {12}, {100, 200, 400}, 0x1), 12, (200 * 40000) >> 16},
        {"stepped first axis", Map({1000, 2000, 4000}, {12}, {100, 200, 400}, 0x4), 12, (400 * 40000) >> 16},
        {"stepped, on the point", Map({1000, 3000, 4000}, {12}, {100, 200, 400}, 0x4), 12,
         (200 * 40000) >> 16},
        {"voltage below the second axis", Map({3000}, {10, 20}, {100, 300}), 5, (100 * 40000) >> 16},
        {"negative voltage", Map({3000}, {10, 20}, {100, 300}), -5, (100 * 40000) >> 16},
        {"voltage halfway", Map({3000}, {10, 20}, {100, 300}), 15, (200 * 40000) >> 16},
        {"both axes", Map({2000, 4000}, {10, 20}, {100, 300, 200, 500}), 15, (275 * 40000) >> 16},
        {"held second axis", Map({3000}, {10, 20}, {100, 300}, 0x2), 15, (100 * 40000) >> 16},
        {"stepped second axis", Map({3000}, {10, 20}, {100, 300}, 0x8), 15, (300 * 40000) >> 16},
        {"falling values", Map({2000, 4000}, {12}, {400, 100}), 12, (250 * 40000) >> 16},
        {"the unsigned shift of a large value", Map({3000}, {12}, {60000}), 12,
         static_cast<int32_t>((60000u * 40000u) >> 16)},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(CheckMapTable(c.map)) << c.what;
        EXPECT_EQ(TestValueFromMap(c.map, c.voltage), c.expected) << c.what;
    }
}

} // namespace
