#include "Framework/Tables/TableChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Words = std::vector<uint16_t>;

// nx 2, ny 3: 9 + 2 + 3 + 6 = 20 words.
Words Map2x3(uint16_t flags = 0, Words x = {10, 20}, Words y = {1, 2, 3})
{
    Words map = {40, 2, 3, flags, 0, 0, 0, 0, 0};
    map.insert(map.end(), x.begin(), x.end());
    map.insert(map.end(), y.begin(), y.end());
    map.resize(20, 7);
    return map;
}

Words With(Words words, size_t at, uint16_t value)
{
    words[at] = value;
    return words;
}

struct MapCase
{
    const char* name;
    Words table;
    bool valid;
};

class MapTableCases : public testing::TestWithParam<MapCase>
{
};

TEST_P(MapTableCases, ChecksTheMapLayout)
{
    EXPECT_EQ(CheckMapTable(GetParam().table), GetParam().valid) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapTableCases,
    testing::Values(MapCase{"increasing axes", Map2x3(), true},
                    MapCase{"odd size word halves to the count", With(Map2x3(), 0, 41), true},
                    MapCase{"size word too large", With(Map2x3(), 0, 42), false},
                    MapCase{"size word too small", With(Map2x3(), 0, 38), false},
                    MapCase{"flat x axis", Map2x3(0, {5, 5}), false},
                    MapCase{"flat x axis, flag 1", Map2x3(1, {5, 5}), true},
                    MapCase{"flat x axis, flag 4", Map2x3(4, {5, 5}), true},
                    MapCase{"flat x axis, y flags only", Map2x3(0xA, {5, 5}), false},
                    MapCase{"falling y axis", Map2x3(0, {1, 2}, {3, 2, 1}), false},
                    MapCase{"falling y axis, flag 2", Map2x3(2, {1, 2}, {3, 2, 1}), true},
                    MapCase{"falling y axis, flag 8", Map2x3(8, {1, 2}, {3, 2, 1}), true},
                    MapCase{"nx 0", Words{18, 0, 8, 0, 0, 0, 0, 0, 0}, false},
                    MapCase{"ny 0", Words{20, 1, 0, 0, 0, 0, 0, 0, 0, 0}, false},
                    MapCase{"1 x 1", Words{24, 1, 1, 0, 0, 0, 0, 0, 0, 4, 5, 6}, true},
                    MapCase{"count disagrees with nx and ny", With(Map2x3(), 2, 4), false},
                    MapCase{"header claims more than the table",
                            Words{24, 200, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
                    MapCase{"shorter than a header", Words{4, 1}, false}, MapCase{"empty", Words{}, false}));

TEST(TableLength, NeedsTheExactSizeInBothTheVectorAndWordZero)
{
    Words table(17, 0);
    table[0] = 34;
    EXPECT_TRUE(CheckTableLength(table, 34));
    EXPECT_FALSE(CheckTableLength(table, 36));
    table[0] = 35; // halved and rounded down it still states 17 words
    EXPECT_TRUE(CheckTableLength(table, 34));
    table[0] = 36;
    EXPECT_FALSE(CheckTableLength(table, 34));
    EXPECT_FALSE(CheckTableLength(Words{}, 0));
}

} // namespace
