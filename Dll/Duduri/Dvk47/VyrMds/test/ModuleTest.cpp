// The supplementary modifications module as the host drives it: the configuration read, the group
// table's check with its general and group slots, marks and save verdict, the caption object
// rewritten at every check and title change, and the refused begin.

#include "MdsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mdstest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kGroupLimits = "Error in selected activation values of modification";
const std::string kNotEnabled = "not enabled";

std::string Line(int group, const std::string& activation)
{
    return "Modification group #" + std::to_string(group) + "\t" + activation;
}

TEST_F(MdsTest, EachGroupIsCheckedAgainstItsVariablesRange)
{
    struct Case
    {
        const char* what;
        Group group; // the second group
        std::string slot;
        std::string activation;
    };
    const std::vector<Case> cases{
        // A low word of 0: skipped whatever the high word and the limits.
        {"not enabled", {0x12340000, 9, 1}, "", kNotEnabled},
        {"minimum equal to maximum", {kSelA, 4, 4}, "", "activated on \"Rotary selector\""},
        {"minimum one above maximum", {kSelA, 5, 4}, kGroupLimits, "activated on \"Rotary selector\""},
        {"limits on the range bounds", {kSelA, 0, 10}, "", "activated on \"Rotary selector\""},
        {"maximum above the range", {kSelA, 0, 11}, kGroupLimits, "activated on \"Rotary selector\""},
        // A negative range reads the words signed: -100 is stored 0xFF9C.
        {"negative range, signed limits", {kOfsB, 0xFF9C, 100}, "", "activated on \"Offset\""},
        {"negative range, minimum above maximum",
         {kOfsB, 5, 0xFFFB},
         kGroupLimits,
         "activated on \"Offset\""},
        {"unknown variable",
         {0x00770001, 0, 0},
         "Modification management data not known by the ECU",
         kNotEnabled},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetTable(GroupTable({{kSelA, 2, 5}, c.group}));
        mds->Open(index, "CNF_MDS");
        std::vector<std::string> rows;
        if (!c.slot.empty())
            rows = {"Supplementary modification #2 configuration", c.slot, ""};
        EXPECT_EQ(ReportRows(), rows) << c.what;
        EXPECT_THAT(Marks(), ElementsAre(c.slot.empty() ? 0 : 1)) << c.what;
        EXPECT_EQ(Caption(), Line(1, "activated on \"Rotary selector\"") + "\n" + Line(2, c.activation) +
                                 "\n" + Line(3, kNotEnabled))
            << c.what;
        EXPECT_EQ(mds->Save(index, "CNF_MDS"), c.slot.empty()) << c.what;
        EXPECT_THAT(Boxes(), IsEmpty()) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(MdsTest, FailedRangeRequestShowsOneBoxAndNoLine)
{
    host.faults.Fail(ACT_GET_VALUE_RANGE, HOST_ERR_TRANSFER, {std::string("SEL_A"), true});
    SetTable(GroupTable({{kSelA, 9, 1}}));
    mds->Open(9, "CNF_MDS");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_THAT(Marks(), ElementsAre(0));
}

TEST_F(MdsTest, TableFaultsGiveTheGeneralTextAndTheCaption)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> table;
        int32_t flags;
        std::vector<std::string> rows;
        std::vector<int32_t> marks;
        std::string caption;
        bool saves;
    };
    const std::vector<Case> cases{
        {"layout 3, 4, 6, 9",
         GroupTable({{kSelA, 2, 5}}, {3, 4, 6, 9}),
         kClassChecked,
         {"Unknown modifications configuration table structure", ""},
         {1},
         Line(1, "activated on \"Rotary selector\"") + "\n" + Line(2, kNotEnabled) + "\n" +
             Line(3, kNotEnabled),
         false},
        {"32 bytes",
         Sized16(std::vector<uint16_t>(15, 0)),
         kClassChecked,
         {"CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
          "RPM supplementary modifications configuration not known by the ECU", ""},
         {1},
         "",
         false},
        // Checked, but a table of that class is never marked.
        {"class 0x40000000, layout 3, 4, 6, 9",
         GroupTable({}, {3, 4, 6, 9}),
         0x40000000,
         {"Unknown modifications configuration table structure", ""},
         {},
         Line(1, kNotEnabled) + "\n" + Line(2, kNotEnabled) + "\n" + Line(3, kNotEnabled),
         false},
        // A class none of the three: nothing is checked, and the verdict stays "not received".
        {"class none", GroupTable({}, {3, 4, 6, 9}), 0x20000000, {}, {}, "", true},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetTable(c.table);
        host.calibset.At("TAB_MDS").flags = c.flags;
        host.calibset.At("CAP_MDS").value = std::string("old");
        mds->Open(index, "CNF_MDS");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Marks(), c.marks) << c.what;
        EXPECT_EQ(Caption(), c.caption) << c.what;
        EXPECT_EQ(mds->Save(index, "CNF_MDS"), c.saves) << c.what;
        Forget();
        ++index;
    }
    // The unchecked table cannot be edited yet.
    mds->Call("DEBSETMDS", index - 1, "ACT");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nThe data to be tuned has not been received from the machine\n\n"
                            "The setting can not be done yet"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(MdsTest, TitleChangeOfAnActivationVariableRewritesTheCaption)
{
    Open();
    mds->Call("TITSETMDS", 9, "OFS_B");
    EXPECT_THAT(host.log.All(), IsEmpty());

    host.calibset.At("SEL_A").text = "Selector";
    mds->Call("TITSETMDS", 9, "SEL_A");
    EXPECT_EQ(Caption(), Line(1, "activated on \"Selector\"") + "\n" + Line(2, kNotEnabled) + "\n" +
                             Line(3, kNotEnabled));
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST_F(MdsTest, ConfigurationOfOtherThanThreeWordsFailsTheLoad)
{
    for (const std::vector<uint32_t>& config :
         {Sized32({0x600, 0x601, 0}), Sized32({0x600}), Sized32({0x600, 0x999}), Sized32({0x999, 0x601})})
    {
        host.calibset.At("CNF_MDS").value = config;
        mds->Open(9, "CNF_MDS");
        EXPECT_THAT(Boxes(),
                    ElementsAre("MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot "
                                "be saved:\nHomogeneity control of supplementary modifications "
                                "calibration aborted.\nContact Orvane"))
            << config.size();
        EXPECT_FALSE(mds->Save(9, "CNF_MDS"));
        // The report of a failed load: no slot, the major error alone.
        EXPECT_EQ(ReportRows().front(), "CALIBSET MAJOR ERROR");
        EXPECT_EQ(ReportRows().size(), 5u);
        mds->Close(9, "CNF_MDS");
        host.Unload("VyrMds");
        mds = &LoadModule("VyrMds", "CNF_MDS");
        mds->Watch("TAB_MDS", "VALSETMDS");
        Forget();
    }
}

} // namespace
} // namespace mdstest
