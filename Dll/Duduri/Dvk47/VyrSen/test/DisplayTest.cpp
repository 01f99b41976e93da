#include "SenFixture.h"

#include "DisplayFormats.h"

#include <gtest/gtest.h>

using namespace vyrsen::test;

namespace
{

constexpr uint32_t kSingleInputMap = 0x900, kTwoInputMap = 0x901;

struct DisplayCase
{
    const char* exportName;
    uint32_t item;
    int32_t value;
    int32_t flag;
    const char* text;
};

// Measurement 0 with an ON/OFF conversion map and a raw value; two maps of the Calibset, one on
// measurement 0 alone.
class DisplayTest : public VyrSenTest
{
protected:
    void SetUp() override
    {
        VyrSenTest::SetUp();
        Build({{.channel = PIN1, .conversionMap = true, .rawValue = true}});
        host.calibset.At(Indexed("MAP_CNV_", 0)).value = ConversionMap(1, 0x40, 1);
        host::Object& single = Add("MAP_ONE", kSingleInputMap, std::vector<uint16_t>{2});
        single.kind = host::Kind::Map;
        single.mapInputs = static_cast<int32_t>(0xFFFF0001);
        single.axis1 = static_cast<int32_t>(MeasurementId(0));
        host::Object& both = Add("MAP_TWO", kTwoInputMap, std::vector<uint16_t>{2});
        both.kind = host::Kind::Map;
        both.mapInputs = 0x00010002;
        both.axis1 = both.axis2 = static_cast<int32_t>(MeasurementId(0));
        Open();
    }
};

TEST_F(DisplayTest, EachExportGivesItsText)
{
    const uint32_t m0 = MeasurementId(0);
    const DisplayCase cases[] = {
        {"VALAUXSEN", m0, 3, 0, "      ON"},
        {"VALAUXSEN", m0, 0, 0, "     OFF"},
        {"VALAUXSEN", m0, 0x8000, 1, "->STABLE"},
        {"VALAUXSEN", m0, 0x7FFF, 1, "   ->OFF"},
        {"VALAUXSEN", m0, 0x8001, 1, "    ->ON"},
        {"VALAUXSEN", kSingleInputMap, 3, 0, " UNKNOWN"},
        {"VALAUXSEN", kSingleInputMap, 1, 0, "      ON"},
        {"VALAUXSEN", kTwoInputMap, 1, 0, "        "},
        {"VALAUXSEN", 0x12345, 1, 0, "        "},
        {"MAPAUXSEN", 0x260, 1, 0, "      ON"},
        {"MAPAUXSEN", 0x260, 2, 0, " UNKNOWN"},
        {"MAPAUXSEN", 0x260, 0x8000, 1, "->STABLE"},
        {"MAPAUXSEN", 0x261, 1, 0, "        "},
        {"VALADCSEN", 0x2C0, 5, 0, "       5"},
        {"VALADCSEN", 0x2C0, 0x8000 - 3, 1, "      -3"},
        {"VALADCSEN", 0x260, 7, 0, "       7"}, // by its conversion map
        {"VALADCSEN", 0x999, 7, 0, "        "},
        {"VALMPCUNS", 0, 12345, 0, "   12345"}, // no second rule set: plain integers
        {"VALMPCSIG", 0, 0x8000 + 1234, 0, "   +1234"},
        {"VALMPCREF", 0, 0, 0, "NOT USED"},
        {"VALMPCREF", 0, 12, 0, "      12"},
    };
    for (const DisplayCase& c : cases)
        EXPECT_EQ(sen->Display(c.exportName, 8, c.item, c.value, c.flag), c.text)
            << c.exportName << " " << std::hex << c.item << " " << c.value << " " << c.flag;
    EXPECT_EQ(sen->Display("VALAUXSEN", 1024, m0, 3, 0), "        ");
    EXPECT_EQ(sen->Display("VALMPCREF", 9, 0, 0, 0), "        ");
}

TEST_F(DisplayTest, MapOfAFailedCheckShowsNoCell)
{
    host::Object& map = host.calibset.At(Indexed("MAP_CNV_", 0));
    map.value = host::Sized16({1}); // too short for its format
    map.changed = true;
    Call("MAPSETSEN", Indexed("MAP_CNV_", 0));

    EXPECT_EQ(sen->Display("MAPAUXSEN", 8, 0x260, 1, 0), "        ");
    // The measurement falls back to its variation.
    EXPECT_EQ(sen->Display("VALAUXSEN", 8, MeasurementId(0), 0x8002, 0), "      +2");
}

struct MillivoltCase
{
    int32_t mode;
    int32_t value;
    int32_t flag;
    const char* text;
};

TEST(SenDisplayFormats, MillivoltTextsFollowTheResolution)
{
    const MillivoltCase cases[] = {
        {0, 12345, 0, "  12.345"},         {1, 12345, 0, "  1234.5"},      {-1, 12345, 0, "   12345"},
        {0, 0x8000 + 1234, 1, "  +1.234"}, {0, 0x8000 - 5, 1, "  -0.005"}, {1, 0x8000 + 5, 1, "    +0.5"},
        {1, 0x8000 - 1234, 1, "  -123.4"}, {2, 0x8000 + 5, 1, "      +5"},
    };
    for (const MillivoltCase& c : cases)
        EXPECT_EQ(vyrsen::MillivoltText(c.mode, c.value, c.flag), c.text) << c.mode << " " << c.value;
}

} // namespace
