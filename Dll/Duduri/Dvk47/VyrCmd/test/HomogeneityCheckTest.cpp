#include "HomogeneityCheck.h"
#include "StringIds.h"

#include <gtest/gtest.h>

using namespace vyrcmd;

namespace
{

using Ids = std::vector<uint32_t>;

std::vector<uint16_t> AllPhaseSensors()
{
    std::vector<uint16_t> t(17, 0);
    t[0] = 34;
    t[11] = (1 << 10) | (2 << 12) | (3 << 14);
    t[13] = t[14] = t[15] = t[16] = 1;
    return t;
}

struct Outputs
{
    std::vector<uint16_t> codes;
    std::vector<int> results;
    std::vector<uint16_t> flywheel = AllPhaseSensors();
    bool atOnce = false;
    DoubleManagementFlags flags{};

    explicit Outputs(std::vector<uint16_t> c) : codes(std::move(c)), results(codes.size(), 1) {}

    HomogeneityCheck Check()
    {
        CodeByOutput byOutput;
        for (size_t i = 0; i < codes.size() && i < results.size(); ++i)
            if (results[i] == 1)
                byOutput[i] = codes[i];
        return CheckOutputsTogether({codes, results, byOutput, flywheel, atOnce}, flags);
    }
};

} // namespace

TEST(HomogeneityCheck, SkippedWhileAnOutputIsNotReadable)
{
    for (int unread : {-2, -1})
    {
        Outputs o({0x2006, 0x2006});
        o.results[1] = unread;
        auto check = o.Check();
        EXPECT_EQ(check.globalCheck, -2);
        EXPECT_TRUE(check.lines.empty());
        EXPECT_TRUE(check.Passed());
    }
    Outputs shortResults({0x2006, 0x2006});
    shortResults.results.pop_back();
    EXPECT_EQ(shortResults.Check().globalCheck, -2);
}

TEST(HomogeneityCheck, LinesOfEachFamily)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> codes;
        Ids lines;
    };
    const Case cases[] = {
        {"valid", {0x2006, 0x2002, 0x2000, 0x2000}, {}},
        {"unique twice", {0x2007, 0x2007}, {IDS_UNIQUE_CODE_TWICE}},
        {"throttle bank 2 alone", {0x2809}, {IDS_THROTTLE_2_WITHOUT_1}},
        {"throttle types differ", {0x2808, 0x280C, 0x2809, 0x0001}, {IDS_THROTTLE_TYPES_DIFFER}},
        {"throttles alike", {0x2808, 0x280C, 0x2809, 0x280D}, {}},
        {"intake bank 2 alone", {0x2003}, {IDS_INTAKE_2_WITHOUT_1}},
        {"exhaust bank 2 alone", {0x2010, 0x2014}, {IDS_EXHAUST_2_WITHOUT_1}},
        {"double intake and single", {0x200D, 0x2011, 0x2003}, {IDS_INTAKE_INCOMPATIBLE}},
        {"double exhaust and single", {0x2004, 0x2010, 0x2014, 0x200F, 0x2013}, {IDS_EXHAUST_INCOMPATIBLE}},
        {"turbo servo and standard", {0x2015, 0x2007}, {IDS_TURBO_1_MIXED}},
        {"turbo two servos", {0x2015, 0x2810}, {IDS_TURBO_1_TWO_SERVOS}},
        {"turbo banks differ", {0x2015, 0x2008}, {IDS_TURBO_TYPES_DIFFER}},
        {"turbo bank 2 alone", {0x2016}, {IDS_TURBO_2_WITHOUT_1}},
        {"sequential turbo mixed", {0x2009, 0x2812}, {IDS_TURBO_SEQ_MIXED}},
        {"fuel pressure mixed", {0x2006, 0x4001}, {IDS_FUEL_PRESSURE_1_MIXED}},
        {"fuel pressure banks differ", {0x2006, 0x4002}, {IDS_FUEL_PRESSURE_TYPES_DIFFER}},
        {"fuel pressure bank 2 alone", {0x2018}, {IDS_FUEL_PRESSURE_2_WITHOUT_1}},
        {"fuel pressure bank 2 twice",
         {0x2006, 0x2018, 0x2018},
         {IDS_UNIQUE_CODE_TWICE, IDS_FUEL_PRESSURE_2_TWICE}},
        {"second command kept after a mixed one",
         {0x2006, 0x2006, 0x4001},
         {IDS_UNIQUE_CODE_TWICE, IDS_FUEL_PRESSURE_1_MIXED, IDS_FUEL_PRESSURE_1_TWICE}},
    };
    for (const Case& c : cases)
    {
        Outputs o(c.codes);
        auto check = o.Check();
        EXPECT_EQ(check.lines, c.lines) << c.what;
        EXPECT_EQ(check.globalCheck, c.lines.empty() ? 1 : -1) << c.what;
    }
}

TEST(HomogeneityCheck, CamshaftsNeedTheirPhaseSensor)
{
    Outputs o({0x2002, 0x2803, 0x2004, 0x2003, 0x2005});
    o.flywheel.clear();
    EXPECT_EQ(o.Check().lines, (Ids{IDS_INTAKE_1_NO_PHASE, IDS_INTAKE_1_NO_PHASE, IDS_EXHAUST_1_NO_PHASE,
                                    IDS_INTAKE_2_NO_PHASE, IDS_EXHAUST_2_NO_PHASE}));
}

TEST(HomogeneityCheck, FailedOutputKeepsOnlyTheUniqueAndPhaseRules)
{
    Outputs o({0x2809, 0x2002, 0x2002, 0x2018});
    o.flywheel.clear();
    o.results[0] = 0;
    EXPECT_EQ(o.Check().lines, (Ids{IDS_UNIQUE_CODE_TWICE, IDS_INTAKE_1_NO_PHASE, IDS_INTAKE_1_NO_PHASE}));
}

TEST(HomogeneityCheck, HalfDoubleManagementReportedFromTheSecondCheckUnlessAtOnce)
{
    Outputs o({0x200D, 0x2000});
    EXPECT_TRUE(o.Check().lines.empty());
    EXPECT_EQ(o.flags, (DoubleManagementFlags{true, false, false, false}));
    EXPECT_EQ(o.Check().lines, Ids{IDS_INTAKE_1_DOUBLE_INCOMPLETE});

    Outputs atOnce({0x2002, 0x200D, 0x2012});
    atOnce.atOnce = true;
    EXPECT_EQ(atOnce.Check().lines, (Ids{IDS_INTAKE_1_DOUBLE_INCOMPLETE, IDS_INTAKE_2_DOUBLE_INCOMPLETE}));

    o.codes = {0x200D, 0x2011};
    EXPECT_TRUE(o.Check().lines.empty());
    EXPECT_EQ(o.flags, DoubleManagementFlags{});
}

TEST(HomogeneityCheck, CodeUseCountsOnlyRecordedOutputs)
{
    CodeByOutput byOutput{{0, 0x2006}, {3, 0x2006}};
    EXPECT_FALSE(IsCodeUseAllowed(byOutput, 0x2006));
    EXPECT_TRUE(IsCodeUseAllowed(byOutput, 0x2007));
    byOutput[5] = 0x2000;
    byOutput[6] = 0x2000;
    EXPECT_TRUE(IsCodeUseAllowed(byOutput, 0x2000));
}
