// The angle unit of the reference tuning: conversions, spin steps and texts, as tables.

#include "../AngleUnits.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(AngleUnits, ConversionsRoundToTheTenthAndBack)
{
    struct Case
    {
        int32_t raw;
        uint32_t hundredths;
        const wchar_t* degrees;
        const wchar_t* fraction;
    };
    const std::vector<Case> cases{
        {910, 1000, L"  10", L"00"}, {0xFFFF, 72000, L" 720", L"00"},
        {0, 0, L"   0", L"00"},      {0x8000, 36000, L" 360", L"00"},
        {937, 1030, L"  10", L"30"}, {0x10000 + 910, 1000, L"  10", L"00"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(AngleToHundredths(c.raw), c.hundredths) << c.raw;
        EXPECT_EQ(DegreesText(c.hundredths), c.degrees) << c.raw;
        EXPECT_EQ(HundredthsText(c.hundredths), c.fraction) << c.raw;
    }
    EXPECT_EQ(HundredthsToAngle(1000), 910);
    EXPECT_EQ(HundredthsToAngle(36000), 0x8000);
    EXPECT_EQ(AngleToHundredths(HundredthsToAngle(1030)), 1030u);
}

TEST(AngleUnits, SpinsStepToWholeDegreesOrTenthsAndWrapRoundTheCycle)
{
    struct Case
    {
        const char* what;
        uint32_t (*step)(uint32_t, int);
        uint32_t from;
        int delta;
        uint32_t to;
    };
    const std::vector<Case> cases{
        {"coarse up from 10.30", &CoarseStep, 1030, -1, 1100},
        {"coarse down from 10.30", &CoarseStep, 1030, 1, 1000},
        {"coarse down from 10.00", &CoarseStep, 1000, 1, 900},
        {"coarse down from 0.00", &CoarseStep, 0, 1, 71900},
        {"coarse up from 719.00", &CoarseStep, 71900, -1, 0},
        {"coarse without delta", &CoarseStep, 1030, 0, 1030},
        {"fine up from 719.90", &FineStep, 71990, -1, 0},
        {"fine down from 0.00", &FineStep, 0, 1, 71990},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.step(c.from, c.delta), c.to) << c.what;
}

TEST(AngleUnits, TheAdvanceIsSignedAroundItsZeroAndWraps)
{
    EXPECT_EQ(AdvanceText(360), L"+  0");
    EXPECT_EQ(AdvanceText(361), L"+  1");
    EXPECT_EQ(AdvanceText(359), L"-  1");
    EXPECT_EQ(AdvanceText(0), L"-360");
    EXPECT_EQ(AdvanceStep(719, -1), 0);
    EXPECT_EQ(AdvanceStep(0, 1), 719);
    EXPECT_EQ(AdvanceStep(360, 0), 360);
}

} // namespace
