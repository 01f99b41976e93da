#include "CmdFixture.h"

#include <gmock/gmock.h>

using namespace vyrcmd::test;

namespace
{

constexpr int32_t kPwmMap = 0x400, kPwmValue = 0x401;
constexpr int32_t kOnOffMap = 0x410, kOnOffValue = 0x411;
constexpr int32_t kFailedMap = 0x420, kFailedValue = 0x421;
constexpr int32_t kScaledMap = 0x500, kAltScaledMap = 0x501, kTwoInputMap = 0x502;

class DisplayExportsTest : public VyrCmdTest
{
protected:
    void SetUp() override
    {
        VyrCmdTest::SetUp();
        AddMap("MAP_PWM", kPwmMap);
        AddValue("VAL_PWM", kPwmValue);
        AddMap("MAP_ONOFF", kOnOffMap);
        AddValue("VAL_ONOFF", kOnOffValue);
        AddMap("MAP_FAILED", kFailedMap);
        AddValue("VAL_FAILED", kFailedValue);
        // A map whose only scale input is the ON/OFF output's command value.
        host::Object& scaled = AddMap("MAP_SCALED", kScaledMap);
        scaled.mapInputs = static_cast<int32_t>(0xFFFF0001);
        scaled.axis1 = kOnOffValue;
        // Scaled on its second axis, through the alternative variable.
        host::Object& alt = AddMap("MAP_ALT_SCALED", kAltScaledMap);
        alt.mapInputs = 0x0001FFFF;
        alt.altFlag = true;
        alt.axis2 = kOnOffValue;
        alt.axis2Alt = kPwmValue;
        // Scaled on both axes: it stands for no single value.
        host::Object& both = AddMap("MAP_TWO_INPUTS", kTwoInputMap);
        both.mapInputs = 0x00010001;
        both.axis1 = both.axis2 = kOnOffValue;
        Build({
            {.code = 0x2000, .parameter = 100, .firstMap = kPwmMap, .firstValue = kPwmValue},
            {.code = 0x1001, .firstMap = kOnOffMap, .firstValue = kOnOffValue},
            // Parameter below the PWM minimum: the check fails.
            {.code = 0x2000, .parameter = 5, .firstMap = kFailedMap, .firstValue = kFailedValue},
            // Intake camshaft delaying (bank 1) and an asynchronous motor output.
            {.code = 0x2011, .parameter = 100},
            {.code = 0x280C, .mode = 0x8000, .parameter = 100, .allowed = kTwinCodes, .twin = 5},
            {.allowed = kTwinCodes, .twin = 4},
        });
        Open(8);
    }

    host::Object& AddMap(const std::string& name, int32_t id)
    {
        host::Object& map = host.calibset.Add(host::Object::Of(name, id, std::vector<uint16_t>{2}));
        map.kind = host::Kind::Map;
        return map;
    }
    void AddValue(const std::string& name, int32_t id)
    {
        host.calibset.Add(host::Object::Of(name, id, int32_t{0}));
    }
};

struct DisplayCase
{
    const char* exportName;
    int32_t item;
    int32_t value;
    int32_t flag;
    const char* expected;
};

TEST_F(DisplayExportsTest, EveryExportFormatsForTheConfiguration)
{
    const DisplayCase cases[] = {
        // Cells of the first command map: PWM ratio, ON/OFF state, raw value of a failed output.
        {"VALAUXCMD", kPwmMap, 0x4000, 0, "0.500000"},
        {"VALAUXCMD", kPwmMap, 0x8001, 0, "  ERROR+"},
        {"VALAUXCMD", kPwmMap, 0x8000, 1, "      +0"},
        {"VALAUXCMD", kOnOffMap, 0, 0, "     OFF"},
        {"VALAUXCMD", kOnOffMap, 1, 0, "      ON"},
        {"VALAUXCMD", kOnOffMap, 2, 0, "  ERROR+"},
        {"VALAUXCMD", kFailedMap, 0x4000, 0, "   16384"},
        {"VALAUXCMD", kPwmValue, 0x4000, 0, "        "},
        {"VALAUXCMD", -1, 1, 0, "        "}, // item 0xFFFFFFFF: the mark of an output without map
        // First command values, directly or through a map that they scale.
        {"VARAUXCMD", kPwmValue, 0x2000, 0, "0.250000"},
        {"VARAUXCMD", kScaledMap, 1, 0, "      ON"},
        {"VARAUXCMD", kPwmMap, 1, 0, "        "},
        {"VARAUXCMD", kAltScaledMap, 0x4000, 0, "0.500000"},
        {"VARAUXCMD", kTwoInputMap, 1, 0, "        "},
        // Duty cycles: the delaying camshaft and the asynchronous motor output centre on 0x4000.
        {"CAMRCMCMD", 0, 0x6000, 0, "+0.50000"},
        {"CEMRCMCMD", 0, 0x9000, 1, "+0.12500"},
        {"CA0RCOCMD", 0, 0x3000, 0, "-0.25000"},
        {"CA1RCOCMD", 0, 0xFFFF, 0, "1.999969"},
        {"CE0RCOCMD", 0, 0x7000, 1, "-0.12500"},
        {"CE1RCOCMD", 0, 0x4000, 0, "0.500000"},
        {"EL0RCOCMD", 0, 0x3000, 1, "-0.25000"},
        {"EL1RCOCMD", 0, 0x3000, 0, "0.375000"},
        // PID gains: doubled where the selector is set.
        {"CA0PIDCMD", 0, 0x9000, 0, "+0.25000"},
        {"CA1PIDCMD", 0, 0x9000, 0, "+0.12500"},
        {"CE0PIDCMD", 0, 0x7000, 1, "-0.12500"},
        {"CE1PIDCMD", 0, 0x8000, 0, "+0.00000"},
        {"EL0PIDCMD", 0, 0x9000, 0, "+0.25000"},
        {"EL1PIDCMD", 0, 0x9000, 0, "+0.12500"},
    };
    for (const DisplayCase& c : cases)
        EXPECT_EQ(cmd->Display(c.exportName, 8, static_cast<uint32_t>(c.item), c.value, c.flag), c.expected)
            << c.exportName << " item " << std::hex << c.item << " value " << c.value << " flag " << c.flag;
}

TEST_F(DisplayExportsTest, MapScaledOnBothAxesIsNotAskedForItsAlternativeInputs)
{
    host.log.Clear();
    EXPECT_EQ(cmd->Display("VARAUXCMD", 8, kTwoInputMap, 1, 0), "        ");
    EXPECT_EQ(Count(ACT_GET_MAP_INPUTS, "MAP_TWO_INPUTS"), 1u);
    EXPECT_EQ(Count(ACT_GET_MAP_ALT_FLAG, "MAP_TWO_INPUTS"), 0u);
    EXPECT_EQ(host.log.Count(ACT_GET_MAP_AXIS1_VAR) + host.log.Count(ACT_GET_MAP_AXIS2_VAR), 0u);
    EXPECT_THAT(Messages(), ::testing::IsEmpty());
}

TEST_F(DisplayExportsTest, WithoutInstanceEveryExportAnswersEightBlanks)
{
    for (const char* name : {"VALAUXCMD", "VARAUXCMD", "CAMRCMCMD", "CA0RCOCMD", "EL1PIDCMD"})
    {
        EXPECT_EQ(cmd->Display(name, 1024, kPwmMap, 0x4000, 0), "        ") << name;
        EXPECT_EQ(cmd->Display(name, 9, kPwmMap, 0x4000, 0), "        ") << name;
    }
}

} // namespace
