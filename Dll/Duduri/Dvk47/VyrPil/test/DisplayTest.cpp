#include "PilFixture.h"

#include <gtest/gtest.h>

namespace vyrpil::test
{
namespace
{

struct DisplayCase
{
    const char* what;
    const char* exportName;
    ModuleSetup setup;
    int32_t value;
    int32_t flag;
    const char* text;
    // The lowest cell value of the module's type.
    uint32_t lowest = 0;
};

class Display : public VyrPilTest, public testing::WithParamInterface<DisplayCase>
{
};

TEST_P(Display, TextOfTheModuleValue)
{
    const DisplayCase& c = GetParam();
    Build({c.setup});
    std::vector<uint32_t>& limits = std::get<std::vector<uint32_t>>(host.calibset.At(kLimits).value);
    if (const size_t t = TypeNumber(LowestTypeBit(c.setup.word)))
        limits[3 * t - 2] = c.lowest;
    Open();
    const uint32_t item = std::string(c.exportName) == "MAPPILOT" ? MapId(0) : VariableId(0);
    EXPECT_EQ(pil->Display(c.exportName, 8, item, c.value, c.flag), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Pil, Display,
    testing::Values(
        DisplayCase{"CoordinateCellZero", "MAPPILOT", {.word = 0x0001}, 0, 0, "     OFF"},
        DisplayCase{"CoordinateCellSigned", "MAPPILOT", {.word = 0x0001}, 0x8005, 0, "      +5"},
        DisplayCase{
            "CoordinateCellHexadecimal", "MAPPILOT", {.word = 0x0001, .first = 0xFFFF}, 0x12, 0, "  0x0012"},
        DisplayCase{"CoordinateCellUnsigned", "MAPPILOT", {.word = 0x0001, .first = 3}, 0x12, 0, "      18"},
        DisplayCase{"CoordinateCellBelowItsLimit", "MAPPILOT", {.word = 0x0001}, 5, 0, "  ERROR-", 10},
        DisplayCase{"AverageCell", "MAPPILOT", {.word = 0x0002}, 1536, 0, " 1.50000"},
        DisplayCase{"AverageCellAboveItsLimit", "MAPPILOT", {.word = 0x0002}, 0x8000, 0, "  ERROR+"},
        DisplayCase{"DifferentialCell", "MAPPILOT", {.word = 0x0004}, 250, 0, "   2.500"},
        DisplayCase{"IntegralCell", "MAPPILOT", {.word = 0x0008}, 0x7FFE, 0, "      -2"},
        DisplayCase{
            "TemporalCellUnlimited", "MAPPILOT", {.word = 0x0010}, 0x8000 + 250, 0, "   2.500", 0x9000},
        DisplayCase{"ExponentCell", "MAPPILOT", {.word = 0x0020}, 2, 0, "       2"},
        DisplayCase{"MaskCell", "MAPPILOT", {.word = 0x0080}, 0xF0, 0, "  0x00F0"},
        DisplayCase{"CellVariation", "MAPPILOT", {.word = 0x0002}, 0x7FFF, 1, "      -1"},
        DisplayCase{"CellOfAFaultyModule", "MAPPILOT", {.word = 0x0003}, 0x8005, 0, "   32773"},
        DisplayCase{"TemporalVariable", "VALPILOT", {.word = 0x0010}, 0x8000 + 250, 0, "   2.500"},
        DisplayCase{"TemporalVariableNegative", "VALPILOT", {.word = 0x0010}, 0x0100, 0, "  ERROR-"},
        DisplayCase{"TemporalVariableOff", "VALPILOT", {.word = 0x0010}, 0, 0, "     OFF"},
        DisplayCase{"TemporalVariation", "VALPILOT", {.word = 0x0010}, 0x8000 + 123, 1, "  +1.230"},
        DisplayCase{"MaskVariableOn", "VALPILOT", {.word = 0x0040, .vertical = VAR_IN1}, 1, 0, "      ON"},
        DisplayCase{
            "MaskVariableUnknown", "VALPILOT", {.word = 0x0040, .vertical = VAR_IN1}, 2, 0, "  ERROR+"},
        DisplayCase{"InactiveVariable", "VALPILOT", {.word = 0}, 7, 0, "INACTIVE"},
        DisplayCase{"AverageOfAnInputAsTheHostShowsIt",
                    "VALPILOT",
                    {.word = 0x0002, .vertical = VAR_IN1},
                    1536,
                    0,
                    "1536"},
        DisplayCase{"AverageWithoutInput", "VALPILOT", {.word = 0x0002}, 1536, 0, "    1536"},
        DisplayCase{"DifferentialVariationWithoutInput", "VALPILOT", {.word = 0x0004}, 0x8003, 1, "      +3"},
        DisplayCase{"HexadecimalCoordinateVariation",
                    "VALPILOT",
                    {.word = 0x0001, .first = 0x8000},
                    0x8003,
                    1,
                    "  0x8003"},
        DisplayCase{"VariableOfAFaultyModule", "VALPILOT", {.word = 0x0003}, 7, 0, "        "}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.what; });

class DisplayItems : public VyrPilTest
{
};

TEST_F(DisplayItems, UnknownItemsAndInstancesGiveBlanks)
{
    Build({{.word = PILOT_COORDINATE}});
    Open();
    EXPECT_EQ(pil->Display("MAPPILOT", 8, VAR_IN1, 5, 0), "        ");
    EXPECT_EQ(pil->Display("MAPPILOT", 1024, MapId(0), 5, 0), "        ");
    EXPECT_EQ(pil->Display("VALPILOT", 9, VariableId(0), 5, 0), "        ");
    EXPECT_EQ(pil->Display("VALPILOT", 8, NO_NAME, 5, 0), "        ");
}

// A map read by one pilot variable shows that module's values; a map of two inputs shows none.
TEST_F(DisplayItems, MapOfOneScaleInputShowsTheModuleVariable)
{
    Build({{.word = PILOT_INTEGRAL}});
    host::Object& single = Add("MAP_OTHER", 0x500, host::Sized16({1, 1, 0, 0, 0}));
    single.kind = host::Kind::Map;
    single.mapInputs = static_cast<int32_t>(0xFFFF0001);
    single.axis1 = static_cast<int32_t>(VariableId(0));
    host::Object& both = Add("MAP_BOTH", 0x501, host::Sized16({1, 1, 0, 0, 0}));
    both.kind = host::Kind::Map;
    both.mapInputs = 0x00010002;
    Open();
    EXPECT_EQ(pil->Display("VALPILOT", 8, 0x500, 0, 0), "     OFF");
    EXPECT_EQ(pil->Display("VALPILOT", 8, 0x501, 0, 0), "        ");
}

} // namespace
} // namespace vyrpil::test
