#include "OutputCheck.h"
#include "StringIds.h"

#include <gtest/gtest.h>

using namespace vyrcmd;

namespace
{

CommandRecord Record(uint16_t code, uint16_t mode = 0, uint16_t parameter = 0)
{
    CommandRecord r{40, 4, 7, 9, 11, 13, code, mode, 0, 0, 0, 0, 0, 0, 0, 0, parameter, 0, 0, 0};
    return r;
}

OutputCapabilities AllowAll(uint32_t modes)
{
    OutputCapabilities caps;
    caps.modes = modes;
    caps.allowedCodes = {0x7, 0x1, 0x01FFE3FF, 0x3FFFFF, 0x3, 0x1, 0x7, 0x1};
    caps.twin = 1;
    return caps;
}

const VariableLookup kKnowsAll = [](uint32_t) { return true; };

std::vector<uint32_t> Lines(const CommandRecord& r, const OutputCapabilities& caps,
                            const VariableLookup& known = kKnowsAll)
{
    return CheckCommandRecord(r, caps, CommandLimits{}, known).lines;
}

using Ids = std::vector<uint32_t>;

} // namespace

TEST(OutputCheck, ShortOrMissizedRecordIsAFormatFaultAlone)
{
    CommandRecord shortRecord{12, 4, 7, 9, 11, 13};
    auto check = CheckCommandRecord(shortRecord, AllowAll(0), {}, kKnowsAll);
    EXPECT_TRUE(check.formatUnknown);
    EXPECT_EQ(check.lines, Ids{IDS_RECORD_FORMAT_UNKNOWN});

    CommandRecord lying = Record(1);
    lying[0] = 38;
    EXPECT_TRUE(CheckCommandRecord(lying, AllowAll(0), {}, kKnowsAll).formatUnknown);
    EXPECT_TRUE(CheckCommandRecord({}, AllowAll(0), {}, kKnowsAll).formatUnknown);
}

TEST(OutputCheck, FaultsInTheirOrder)
{
    struct Case
    {
        const char* what;
        CommandRecord record;
        uint32_t modes;
        Ids lines;
    };
    CommandRecord wrongStructureAndCode = Record(0x1000);
    wrongStructureAndCode[3] = 8;
    OutputCapabilities onlyNotUsed;
    const Case cases[] = {
        {"valid PWM", Record(0x2000, 0, 100), 0, {}},
        {"parameter under the limit goes on to the modes",
         Record(0x2000, 0xC000, 5),
         0xC000,
         {IDS_PARAMETER_OUT_OF_LIMITS, IDS_SEVERAL_MODES}},
        {"ON/OFF parameter must be 0", Record(0x1001, 0, 1), 0, {IDS_PARAMETER_OUT_OF_LIMITS}},
        {"inversion bit is not a mode", Record(0x1000, 0x8001), 0x4000, {IDS_MODE_UNKNOWN}},
        {"two modes", Record(0x1000, 0xC000), 0xC000, {IDS_SEVERAL_MODES}},
        {"push-pull code without push-pull", Record(0x2808, 0, 100), 0, {IDS_MODE_DOES_NOT_FIT}},
        {"push-pull code stops at the unknown mode", Record(0x2808, 0x8000, 100), 0x4000, {IDS_MODE_UNKNOWN}},
        {"mode imposed by the output", Record(0x1000, 0), 0x0800, {IDS_MODE_UNKNOWN}},
        {"imposed mode held", Record(0x2808, 0x0800, 100), 0x0800, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.record, AllowAll(c.modes)), c.lines) << c.what;

    EXPECT_EQ(Lines(wrongStructureAndCode, onlyNotUsed), (Ids{IDS_RECORD_STRUCTURE, IDS_CODE_NOT_ALLOWED}));
}

TEST(OutputCheck, ScaleInputsMustBeKnownVariables)
{
    const VariableLookup knowsNone = [](uint32_t) { return false; };
    CommandRecord pwm = Record(0x2000, 0, 100);
    pwm[REC_FIRST_VERTICAL] = 5;
    pwm[REC_FIRST_HORIZONTAL] = 6;
    pwm[REC_SECOND_VERTICAL] = 7; // second map not used by 0x2000
    EXPECT_EQ(Lines(pwm, AllowAll(0), knowsNone),
              (Ids{IDS_VERTICAL_INPUT_UNKNOWN, IDS_HORIZONTAL_INPUT_UNKNOWN}));

    uint32_t asked = 0;
    const VariableLookup remember = [&](uint32_t id)
    {
        asked = id;
        return true;
    };
    pwm[REC_FIRST_HORIZONTAL] = 0;
    pwm[9] = 0x0003;
    EXPECT_TRUE(Lines(pwm, AllowAll(0), remember).empty());
    EXPECT_EQ(asked, 0x00030005u);

    CommandRecord motor = Record(0x280A, 0x8000, 100);
    motor[REC_SECOND_VERTICAL] = 1;
    motor[REC_SECOND_HORIZONTAL] = 1;
    EXPECT_EQ(Lines(motor, AllowAll(0x8000), knowsNone),
              (Ids{IDS_PID_DERIVATIVE_INPUT_UNKNOWN, IDS_PID_INTEGRAL_INPUT_UNKNOWN}));

    CommandRecord synchronous = Record(0x4000, 0, 4);
    synchronous[REC_SECOND_HORIZONTAL] = 1;
    EXPECT_EQ(Lines(synchronous, AllowAll(0), knowsNone), Ids{IDS_HORIZONTAL_INPUT_UNKNOWN});
}

TEST(OutputCheck, PeakAndHoldValuesWithinTheOutputLimitsAndSteps)
{
    OutputCapabilities caps = AllowAll(0x4000);
    caps.maxPeakDuration = 50;
    caps.maxCurrentLevel = 1000;
    caps.currentLevelStep = 100;
    auto withValues = [](uint16_t duration, uint16_t peak, uint16_t hold)
    {
        CommandRecord r = Record(0x1000, 0x4000);
        r[REC_PEAK_DURATION] = duration;
        r[REC_PEAK_LEVEL] = peak;
        r[REC_HOLD_LEVEL] = hold;
        return r;
    };
    EXPECT_TRUE(Lines(withValues(50, 1000, 200), caps).empty());
    EXPECT_EQ(Lines(withValues(51, 1000, 200), caps), Ids{IDS_PEAK_HOLD_ERROR});
    EXPECT_EQ(Lines(withValues(50, 1100, 200), caps), Ids{IDS_PEAK_HOLD_ERROR});
    EXPECT_EQ(Lines(withValues(50, 1000, 150), caps), Ids{IDS_PEAK_HOLD_ERROR});
    caps.currentLevelStep = 0;
    EXPECT_TRUE(Lines(withValues(51, 1100, 150), caps).empty());
}

TEST(OutputCheck, TwinRules)
{
    struct Case
    {
        uint32_t x, y, p, q;
        bool holds;
    };
    const Case cases[] = {
        {0x2808, 0x0001, 100, 0, true},    {0x2808, 0x280C, 100, 100, true},
        {0x2808, 0x2000, 100, 100, false}, {0x2808, 0x280C, 100, 200, false},
        {0x280C, 0x2808, 200, 100, false}, {0x280C, 0x2808, 100, 100, true},
        {0x2810, 0x0001, 100, 0, false},   {0x2810, 0x2813, 100, 100, true},
        {0x0001, 0x2808, 0, 100, true},    {0x2000, 0x2808, 100, 100, false},
        {0x1800, 0x2000, 0, 100, true},    {0x2813, 0x2810, 100, 100, true},
        {0x2813, 0x2811, 100, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TwinRulesHold(c.x, c.y, c.p, c.q), c.holds) << std::hex << c.x << " " << c.y;
}
