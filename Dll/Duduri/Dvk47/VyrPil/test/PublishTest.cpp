#include "PilFixture.h"

#include <gtest/gtest.h>

namespace vyrpil::test
{
namespace
{

class Publish : public VyrPilTest
{
protected:
    // The measurement-input table with the water measurement replaced on error by module 0's
    // variable, or not.
    static std::vector<uint16_t> Inputs(bool replaced, bool calculated = false)
    {
        std::vector<uint16_t> body =
            MeasurementRecord(MES_WATER, RAW_WATER, calculated ? 0xFFFD : 0x0101, replaced ? 1 : 0,
                              calculated ? VariableId(0) : 0, replaced ? VariableId(0) : 0);
        return host::Sized16(body);
    }
};

struct TagCase
{
    const char* what;
    const char* variable;
    const char* tag; // null: the open fails
};

class Tags : public VyrPilTest, public testing::WithParamInterface<TagCase>
{
};

TEST_P(Tags, EveryTextOfTheModuleItemsTakesTheNumberAfterTheFirstUnderscore)
{
    Build({{.word = PILOT_COORDINATE}});
    host.calibset.At(VariableName(0)).name = GetParam().variable;
    Open();
    if (!GetParam().tag)
    {
        EXPECT_FALSE(Rows());
        EXPECT_FALSE(pil->Save(8, kConfig));
        return;
    }
    const std::string tag = GetParam().tag;
    EXPECT_EQ(host.calibset.At(RecordName(0)).textsAll, std::vector<std::string>{tag});
    EXPECT_EQ(host.calibset.At(MapName(0)).textsAll, (std::vector<std::string>{tag, tag}));
    EXPECT_EQ(host.calibset.At(GetParam().variable).textsAll, std::vector<std::string>{tag});
}

INSTANTIATE_TEST_SUITE_P(Pil, Tags,
                         testing::Values(TagCase{"Zero", "PIL_0", "(MD1) "},
                                         TagCase{"OneF", "PIL_1F_X", "(MD32) "},
                                         TagCase{"ZeroA", "PIL_0A", "(MD11) "},
                                         TagCase{"NoUnderscore", "PILVAR", nullptr},
                                         TagCase{"NotHexadecimal", "PIL_X1", nullptr}),
                         [](const testing::TestParamInfo<TagCase>& info) { return info.param.what; });

TEST_F(Publish, ItemWhoseTextsCannotBeReadGetsNoTags)
{
    Build({{.word = PILOT_COORDINATE}});
    host.faults.Fail(ACT_GET_TEXTS_A, host::HOST_ERR_DATA, {MapName(0)});
    Open();
    EXPECT_EQ(Count(ACT_SET_TEXTS_ALL, MapName(0)), 0u);
    EXPECT_EQ(host.calibset.At(VariableName(0)).textsAll, std::vector<std::string>{"(MD1) "});
    EXPECT_TRUE(Rows());
}

TEST_F(Publish, ValidActiveModuleShowsItsItemsAndInactiveOneHidesThem)
{
    Build({{.word = PILOT_COORDINATE, .vertical = VAR_IN1}, {.word = 0}});
    host.calibset.At(MapName(0)).active = true;
    host.calibset.At(MapName(1)).active = true;
    Open();
    const host::Object& map = host.calibset.At(MapName(0));
    EXPECT_EQ(Count(ACT_SET_ACTIVE_FLAG, MapName(0)), 0u);
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, MapName(0)), 1u);
    EXPECT_EQ(map.verticalInput, static_cast<int32_t>(VAR_IN1));
    EXPECT_EQ(map.horizontalInput, -1);
    EXPECT_TRUE(host.calibset.At(VariableName(0)).active);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, VariableName(0)), 1u);

    EXPECT_FALSE(host.calibset.At(MapName(1)).active);
    EXPECT_FALSE(host.calibset.At(VariableName(1)).active);
    EXPECT_EQ(host.calibset.At(MapName(1)).verticalInput, -1);
    EXPECT_EQ(Text(ObjectName(1)), "Calculation not activated\n");
}

struct DescriptionCase
{
    const char* what;
    ModuleSetup setup;
    const char* text;
};

class Description : public VyrPilTest, public testing::WithParamInterface<DescriptionCase>
{
};

TEST_P(Description, DescribesTheCalculationAndItsInitialisation)
{
    Build({GetParam().setup});
    Open();
    EXPECT_EQ(Text(ObjectName(0)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Pil, Description,
    testing::Values(
        DescriptionCase{"Coordinate",
                        {.word = 0x0001},
                        "Coordinate calculation\nValue initialized on pilot map calculation"},
        DescriptionCase{"CoordinateForced",
                        {.word = 0x2001, .second = 0x8005},
                        "Coordinate calculation\nValue forced at ECU switch on (+5)"},
        DescriptionCase{"Hexadecimal",
                        {.word = 0x0001, .first = 0xFFFF},
                        "Hexadecimal transformation\nValue initialized on pilot map calculation"},
        DescriptionCase{"Unsigned",
                        {.word = 0x0001, .first = 1},
                        "Unsign transformation\nValue initialized on pilot map calculation"},
        DescriptionCase{"AverageOfAnInput",
                        {.word = 0x0002, .first = 77, .vertical = VAR_IN1},
                        "Average calculation\nValue reinitialized at ECU switch on (77)"},
        DescriptionCase{"Differential",
                        {.word = 0x0004},
                        "Differential calculation\nValue automatically initialized (+0)"},
        DescriptionCase{"IntegralAtZero",
                        {.word = 0x0008},
                        "Integral calculation\nValue reinitialized at ECU switch on (OFF)"},
        DescriptionCase{
            "Temporal", {.word = 0x0010}, "Temporal calculation\nValue automatically initialized (OFF)"},
        DescriptionCase{
            "SignedDivision",
            {.word = 0x0020},
            "Signed division with selection of exponent 10 calculation\nValue initialized by calculation "
            "on map input variables"},
        DescriptionCase{"MaskMemorised",
                        {.word = 0x8040, .vertical = VAR_IN1},
                        "Mask for bit set\nValue memorized at ECU switch off"},
        DescriptionCase{"MaskReinitialisedOn",
                        {.word = 0x0200, .first = 1, .vertical = VAR_IN1},
                        "Mask for all bits reset\nValue reinitialized at ECU switch on (ON)"},
        DescriptionCase{"Faulty", {.word = 0x0003}, "Error or unknown configuration\n"}),
    [](const testing::TestParamInfo<DescriptionCase>& info) { return info.param.what; });

TEST_F(Publish, RecordNotReceivedDescribedByABlank)
{
    Build({{.word = PILOT_COORDINATE}});
    host.calibset.At(RecordName(0)).flags = 0;
    Open();
    EXPECT_EQ(Text(ObjectName(0)), " \n");
    EXPECT_TRUE(pil->Save(8, kConfig));
}

// Known from the open on, before any change of the measurement-input table.
TEST_F(Publish, ReplacementLinkComesAndGoesWithItsDescriptionAndRefreshes)
{
    Build({{.word = PILOT_COORDINATE}});
    host.calibset.At(kInputs).value = Inputs(true);
    Open();
    EXPECT_EQ(Text(ObjectName(0)), "Replacement value on Water temperature measurement error\nValue "
                                   "initialized on pilot map calculation");
    EXPECT_EQ(pil->Display("VALPILOT", 8, VariableId(0), 1234, 0), "1234");

    const size_t itemRefreshes = Count(ACT_REFRESH_ITEM, MapName(0));
    const size_t valueRefreshes = Count(ACT_REFRESH_VALUE, VariableName(0));
    Change(kInputs, Inputs(false));
    EXPECT_EQ(Text(ObjectName(0)), "Coordinate calculation\nValue initialized on pilot map calculation");
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, MapName(0)), itemRefreshes + 1);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, VariableName(0)), valueRefreshes + 1);
    EXPECT_EQ(pil->Display("VALPILOT", 8, VariableId(0), 0x8004, 0), "      +4");

    Change(kInputs, Inputs(false));
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, MapName(0)), itemRefreshes + 1);
}

TEST_F(Publish, CalculatedMeasurementOfAModuleIsRefreshed)
{
    Build({{.word = PILOT_COORDINATE}});
    Open();
    Change(kInputs, Inputs(false, true));
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "RAW_WATER"), 1u);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "RAW_WATER"), 1u);
}

TEST_F(Publish, MeasurementInputTableWithoutRecordsChangesNothing)
{
    Build({{.word = PILOT_COORDINATE}});
    host.calibset.At(kInputs).value = Inputs(true);
    Open();
    const size_t writes = Count(ACT_WRITE_VALUE, ObjectName(0));
    Change(kInputs, host::Sized16({}));
    EXPECT_EQ(Count(ACT_WRITE_VALUE, ObjectName(0)), writes);
    EXPECT_NE(Text(ObjectName(0)).find("Water temperature"), std::string::npos);
}

} // namespace
} // namespace vyrpil::test
