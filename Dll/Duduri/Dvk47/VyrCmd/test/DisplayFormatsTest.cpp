#include "DisplayFormats.h"

#include <gtest/gtest.h>

#include <string>

using namespace vyrcmd;

namespace
{

const StateTexts kTexts{"      ON", "     OFF", "  ERROR+"};

struct ValueCase
{
    int32_t checkResult;
    uint16_t code;
    int32_t value;
    int32_t flag;
    const char* expected;
};

TEST(CommandValueText, FollowsTheOutputsConfiguration)
{
    const ValueCase cases[] = {
        // PWM output: a ratio of 0x8000, above it an error.
        {1, 0x2000, 0x4000, 0, "0.500000"},
        {1, 0x2000, 0x8000, 0, "1.000000"},
        {1, 0x2000, 0x8001, 0, "  ERROR+"},
        {1, 0x2000, 0, 0, "0.000000"},
        {1, 0x1820, 0x2000, 0, "0.250000"},
        // ON/OFF outputs and the unused code show states.
        {1, 0x1000, 0, 0, "     OFF"},
        {1, 0x1001, 1, 0, "      ON"},
        {1, 0x1800, 2, 0, "  ERROR+"},
        {1, 0x181F, 0x4000, 0, "  ERROR+"},
        {1, 0x0001, 1, 0, "      ON"},
        // The flag asks for the variation around 0x8000, whatever the configuration.
        {1, 0x1000, 0x8000, 1, "      +0"},
        {1, 0x2000, 0x7FF0, 1, "     -16"},
        {0, 0x2000, 0x8010, -1, "     +16"},
        // An output whose check did not pass shows its raw value.
        {0, 0x2000, 0x4000, 0, "   16384"},
        {-2, 0x1000, 1, 0, "       1"},
        {-1, 0x1000, -1, 0, "4294967295"},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(CommandValueText(c.checkResult, c.code, c.value, c.flag, kTexts), c.expected)
            << "code " << std::hex << c.code << " value " << c.value << " flag " << c.flag;
}

struct GainCase
{
    bool pid; // else a duty cycle
    bool selector;
    int32_t value;
    int32_t flag;
    const char* expected;
};

TEST(DutyCycleAndPidTexts, FollowTheSelectorAndFlag)
{
    const GainCase cases[] = {
        // Duty cycle, selector set: centred on 0x4000 on a scale of 16384, flag ignored.
        {false, true, 0x3000, 0, "-0.25000"},
        {false, true, 0x6000, 0, "+0.50000"},
        {false, true, 0x4000, 1, "+0.00000"},
        {false, true, 0, 0, "-1.00000"},
        // Selector clear: a ratio of 0x8000, or with the flag centred on 0x8000.
        {false, false, 0xFFFF, 0, "1.999969"},
        {false, false, 0x8000, 0, "1.000000"},
        {false, false, 0x9000, 1, "+0.12500"},
        {false, false, 0x7000, 1, "-0.12500"},
        // PID gain: centred on 0x8000, doubled with the selector set.
        {true, true, 0x9000, 0, "+0.25000"},
        {true, false, 0x9000, 0, "+0.12500"},
        {true, true, 0x7000, 1, "-0.25000"},
        {true, false, 0x8000, 0, "+0.00000"},
        {true, false, 0, 0, "-1.00000"},
    };
    for (const GainCase& c : cases)
    {
        const std::string text =
            c.pid ? PidGainText(c.selector, c.value) : DutyCycleText(c.selector, c.value, c.flag);
        EXPECT_EQ(text, c.expected) << (c.pid ? "pid" : "duty") << " selector " << c.selector << " value "
                                    << std::hex << c.value;
    }
}

TEST(DutyCycleAndPidTexts, ExtremeValuesStayDefined)
{
    // Values far outside the ECU's 16-bit range must not overflow the arithmetic.
    EXPECT_EQ(DutyCycleText(true, INT32_MIN, 0).front(), '-');
    EXPECT_EQ(PidGainText(true, INT32_MAX).front(), '+');
    EXPECT_EQ(PidGainText(true, INT32_MIN).front(), '-');
    // The variation is a 32-bit difference, as "%+8d" prints it.
    EXPECT_EQ(CommandValueText(1, 0x1000, INT32_MIN, 1, kTexts), "+2147450880");
    EXPECT_EQ(CommandValueText(1, 0x1000, INT32_MIN + 0x8000, 1, kTexts), "-2147483648");
}

} // namespace
