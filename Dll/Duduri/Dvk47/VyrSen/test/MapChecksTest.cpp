#include "SenFixture.h"

#include <gtest/gtest.h>

namespace vyrsen::test
{
namespace
{

struct MapCase
{
    const char* name;
    MeasurementSetup setup;
    std::vector<uint16_t> map;
    std::wstring error; // empty for a sound map
    int32_t vertical = -1;
    int32_t flags = kClassPlus;
};

const MeasurementSetup kPin{.channel = PIN1, .allowed = 0x003C, .conversionMap = true};
const MeasurementSetup kSpeed{.channel = SPEED_INDUCTIVE,
                              .parameters = 0x0880,
                              .flags = 0x0100,
                              .variable = VAR_SEL,
                              .conversionMap = true};

MeasurementSetup With(MeasurementSetup setup, uint16_t channel, uint32_t flags, uint32_t variable)
{
    setup.channel = channel;
    setup.flags = flags;
    setup.variable = variable;
    return setup;
}

std::vector<uint16_t> Cut(std::vector<uint16_t> map)
{
    map.pop_back();
    map[0] = static_cast<uint16_t>(2 * map.size());
    return map;
}

class ConversionMapCheck : public VyrSenTest, public testing::WithParamInterface<MapCase>
{
};

TEST_P(ConversionMapCheck, ReportsTheMapAndGivesItsVerticalInput)
{
    const MapCase& c = GetParam();
    Build({c.setup});
    host::Object& map = host.calibset.At("MAP_CNV_0");
    map.value = c.map;
    map.flags = c.flags;
    Open();
    const std::vector<std::wstring> expected = c.error.empty()
                                                   ? std::vector<std::wstring>{}
                                                   : std::vector<std::wstring>{L"CONVERSION 0", c.error, L""};
    EXPECT_EQ(ConversionRows(), expected);
    EXPECT_EQ(map.verticalInput, c.vertical);
    EXPECT_EQ(map.errorMark, !c.error.empty() && c.flags == kClassPlus);
    EXPECT_EQ(sen->Save(8, kConfig), c.error.empty());
}

const std::wstring kFormat = L"Conversion map format unknown : You have to reload this map";

INSTANTIATE_TEST_SUITE_P(
    Sen, ConversionMapCheck,
    testing::Values(
        MapCase{"OneLine", kPin, ConversionMap(1), {}},
        MapCase{"LinesWithoutSpeed", kPin, ConversionMap(3),
                L"Map with more than one line : Error strategies are not allowed directly on this map, you "
                L"have to "
                L"define them in the input configuration"},
        MapCase{"InversionOnTwoLines", kSpeed, ConversionMap(2), {}, VAR_SEL},
        MapCase{"InversionOnOneLine", kSpeed, ConversionMap(1),
                L"Map with only one line : defined speed invertion variable can not operate"},
        MapCase{"LinesWithoutInversionVariable", With(kSpeed, SPEED_INDUCTIVE, 0x0100, 0), ConversionMap(2),
                L"Map with more than one line : Speed inversion variable not defined"},
        MapCase{"LinesWithoutInversionFlag", With(kSpeed, SPEED_INDUCTIVE, 0, VAR_SEL), ConversionMap(2),
                L"Map with more than one line : Speed inversion strategies are not allowed on this "
                L"configuration"},
        MapCase{"LinesOnACalculation", With(kSpeed, CALCULATION, 0x0100, VAR_SEL), ConversionMap(2),
                L"Map with more than one line : Speed inversion strategies are not allowed on this "
                L"configuration"},
        MapCase{"OnOffCells", kPin, ConversionMap(1, 0x40, 1), {}},
        MapCase{"OnOffCellAboveOne", kPin, ConversionMap(1, 0x40, 2),
                L"Map datas are not only ON-OFF : on this hyteresis map, all the non zero values are "
                L"considered as "
                L"ON and zero values as OFF"},
        MapCase{"ClassMinus", kPin, ConversionMap(1), kFormat, -1, kClassMinus},
        MapCase{"CellsMissing", kPin, Cut(ConversionMap(1, 0x40, 1)), kFormat},
        MapCase{"SizeWordOnly", kPin, {2}, kFormat}),
    [](const auto& info) { return std::string(info.param.name); });

struct AverageCase
{
    const char* name;
    std::vector<uint16_t> table;
    std::wstring error;
    int32_t vertical;
};

class AverageCheck : public VyrSenTest, public testing::WithParamInterface<AverageCase>
{
};

// The average report titles its rows with the measurement's conversion map.
TEST_P(AverageCheck, ReportsTheTableAndGivesTheMapItsScale)
{
    const AverageCase& c = GetParam();
    Build({{.channel = PIN1, .conversionMap = true, .averageConfig = true}});
    host.calibset.At("TAB_MOY_0").value = c.table;
    Open();
    const std::vector<std::wstring> expected = c.error.empty()
                                                   ? std::vector<std::wstring>{}
                                                   : std::vector<std::wstring>{L"CONVERSION 0", c.error, L""};
    EXPECT_EQ(AverageRows(), expected);
    EXPECT_EQ(host.calibset.At("MAP_MOY_0").verticalInput, c.vertical);
    EXPECT_EQ(host.calibset.At("TAB_MOY_0").errorMark, !c.error.empty());
    EXPECT_EQ(sen->Save(8, kConfig), c.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sen, AverageCheck,
    testing::Values(
        AverageCase{"NoScale", {10, 1, 2, 0, 0}, {}, 0},
        AverageCase{"Scale", {10, 1, 2, VAR_SEL, 0}, {}, VAR_SEL},
        AverageCase{"TwelveBytes",
                    {12, 1, 2, 0, 0, 0},
                    L"Unknown average configuration structure : you have to configure the average map "
                    L"vertical scale variable",
                    -1},
        AverageCase{"WrongWord",
                    {10, 1, 3, 0, 0},
                    L"Unknown average configuration structure : you have to configure the average map "
                    L"vertical scale variable",
                    -1},
        AverageCase{"UnknownScale",
                    {10, 1, 2, 0x999, 0},
                    L"Unknown average map vertical scale variable : you have to configure the average "
                    L"map vertical scale variable",
                    -1}),
    [](const auto& info) { return std::string(info.param.name); });

class MapNotifications : public VyrSenTest
{
};

TEST_F(MapNotifications, ChangedMapsAreCheckedAgainUnlessTheHostEditsThem)
{
    Build({{.channel = PIN1, .allowed = 0x003C, .conversionMap = true, .averageConfig = true}});
    Open();
    host.ChangeObject(8, "MAP_CNV_0", ConversionMap(3));
    Call("MAPSETSEN", "MAP_CNV_0");
    EXPECT_EQ(ConversionRows().size(), 3u);

    // While the host edits the map, its working copy is read and change notifications wait.
    host::Object& map = host.calibset.At("MAP_CNV_0");
    map.altFlag = true;
    map.altTable = ConversionMap(1);
    Call("MAPEDISEN", "MAP_CNV_0");
    host.ChangeObject(8, "MAP_CNV_0", ConversionMap(1));
    Call("MAPSETSEN", "MAP_CNV_0");
    EXPECT_EQ(ConversionRows().size(), 3u);
    map.altFlag = false;
    Call("MAPEDISEN", "MAP_CNV_0");
    EXPECT_TRUE(ConversionRows().empty());

    host.ChangeObject(8, "TAB_MOY_0", std::vector<uint16_t>{12, 1, 2, 0, 0, 0});
    Call("MODSETSEN", "TAB_MOY_0");
    EXPECT_EQ(AverageRows().size(), 3u);
    EXPECT_FALSE(sen->Save(8, kConfig));
}

// A table that lost its class keeps its last result, but a short one gives the map no scale.
TEST_F(MapNotifications, AverageTableOfNoClassIsNotReadPastItsEnd)
{
    Build({{.channel = PIN1, .conversionMap = true, .averageConfig = true}});
    Open();
    host::Object& table = host.calibset.At("TAB_MOY_0");
    table.flags = 0;
    host.ChangeObject(8, "TAB_MOY_0", std::vector<uint16_t>{4, 1});
    Call("MODSETSEN", "TAB_MOY_0");
    EXPECT_EQ(host.calibset.At("MAP_MOY_0").verticalInput, -1);
}

} // namespace
} // namespace vyrsen::test
