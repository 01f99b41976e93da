#include "PilFixture.h"
#include "PilotTypes.h"

#include <gtest/gtest.h>

namespace vyrpil::test
{
namespace
{

// A map of two columns and two rows holding these four cells.
std::vector<uint16_t> Map(std::vector<uint16_t> cells)
{
    std::vector<uint16_t> body{2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 10, 20};
    body.insert(body.end(), cells.begin(), cells.end());
    return host::Sized16(body);
}

// The limits of every type with the given range for the type number t.
std::vector<uint16_t> LimitsOf(size_t t, uint16_t lowest, uint16_t highest)
{
    std::vector<uint16_t> limits(LIMIT_WORDS, 0);
    limits[3 * t - 2] = lowest;
    limits[3 * t - 1] = highest;
    return limits;
}

struct ClampCase
{
    const char* what;
    uint16_t type;
    uint16_t lowest, highest;
    std::vector<uint16_t> cells;
    std::vector<uint16_t> clamped; // empty: nothing changes
};

class Clamp : public testing::TestWithParam<ClampCase>
{
};

TEST_P(Clamp, CellsIntoTheTypesRange)
{
    const ClampCase& c = GetParam();
    std::vector<uint16_t> map = Map(c.cells);
    const bool changed =
        ClampCells(map, c.type, LimitsOf(TypeNumber(c.type ? c.type : 1), c.lowest, c.highest));
    EXPECT_EQ(changed, !c.clamped.empty());
    EXPECT_EQ(map, Map(c.clamped.empty() ? c.cells : c.clamped));
}

INSTANTIATE_TEST_SUITE_P(
    Pil, Clamp,
    testing::Values(
        ClampCase{"CoordinateLimits", PILOT_COORDINATE, 100, 900, {50, 500, 1000, 900}, {100, 500, 900, 900}},
        ClampCase{"AllWithin", PILOT_AVERAGE, 0, 63, {0, 1, 62, 63}, {}},
        ClampCase{
            "TemporalForms", PILOT_TEMPORAL, 0, 10, {0, 5, 0x8000, 0x9000}, {0, 0x8000, 0x8000, 0x9000}},
        ClampCase{"UnsignedMaximum", PILOT_MASK_ANY_SET, 0, 0xFFFF, {0, 0x8000, 0xFFFF, 1}, {}},
        ClampCase{"NoType", 0, 100, 900, {50, 500, 1000, 900}, {}}),
    [](const testing::TestParamInfo<ClampCase>& info) { return info.param.what; });

TEST(ClampShape, MapShorterThanItsCellsIsLeftAlone)
{
    std::vector<uint16_t> map = Map({50, 500, 1000});
    map[0] = static_cast<uint16_t>(2 * map.size());
    const std::vector<uint16_t> before = map;
    EXPECT_FALSE(ClampCells(map, PILOT_COORDINATE, LimitsOf(1, 100, 900)));
    EXPECT_EQ(map, before);
}

class ClampAction : public VyrPilTest
{
};

TEST_F(ClampAction, WritesAChangedMapAndSendsItOnlyOnline)
{
    for (int32_t index : {8, 3})
    {
        SCOPED_TRACE(index);
        if (index == 8)
        {
            Build({{.word = PILOT_COORDINATE}});
            std::vector<uint32_t>& limits = std::get<std::vector<uint32_t>>(host.calibset.At(kLimits).value);
            limits[1] = 100;
            limits[2] = 900;
        }
        host.calibset.At(MapName(0)).value = Map({50, 500, 1000, 900});
        Open(index);
        Connect(index);
        Begin("NORSETPIL", MapName(0), index);
        EXPECT_EQ(Words16(MapName(0)), Map({100, 500, 900, 900}));
    }
    EXPECT_EQ(Transmitted(), std::vector<std::string>{MapName(0)});
    EXPECT_EQ(EndedActions().size(), 2u);
}

TEST_F(ClampAction, RefusedUntilTheModuleIsValid)
{
    Build({{.word = PILOT_COORDINATE}, {.word = 0x0003}});
    host.calibset.At(RecordName(0)).flags = 0;
    Open();
    Begin("NORSETPIL", MapName(0));
    Begin("NORSETPIL", MapName(1));
    Begin("NORSETPIL", ObjectName(1));
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{
                  "MACHINE\nModule 0\nThe data to be tuned has not been received from the machine\n\nThe "
                  "setting can not be done yet",
                  "MACHINE\nModule 1\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                  "saved:\nCommand table format unknown\nAction canceled"}));
    EXPECT_EQ(EndedActions().size(), 3u);
    EXPECT_EQ(Count(ACT_READ_VALUE, MapName(0)) + Count(ACT_READ_VALUE, MapName(1)), 0u);
}

} // namespace
} // namespace vyrpil::test
