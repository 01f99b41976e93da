// The bang-bang module as the host drives it: the check over the activation, the inputs, the
// measurement and command tables, the state map's binding, the change notifications, and the
// choice of the state map's scale inputs.

#include "BngFixture.h"

#include "host/ControlViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bngtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kStructure = "Unknown configuration table structure";
const std::string kHorizontalUnknown = "Bang-bang state map horizontal scale input data not known by the ECU";
const std::string kNoInput = "No scales data selected on the bang-bang state map";
const std::string kThrottle =
    "Bang-bang state map is indexed on throttle whereas motorised throttle is activated";
const std::string kVerticalInactive =
    "Bang-Bang is activated but the vertical scale input variable of the state map is not active";
const std::string kHorizontalInactive =
    "Bang-Bang is activated but the horizontal scale input variable of the state map is not active";

TEST_F(BngTest, CheckFollowsActivationInputsMeasurementsAndCommands)
{
    struct Case
    {
        const char* what;
        int32_t activation;
        std::vector<uint16_t> table;
        uint16_t command;
        int32_t inputsFlags;
        std::vector<std::string> rows;
        std::pair<int32_t, int32_t> bound;
    };
    const std::vector<Case> cases{
        {"not activated, no input", 0, BngTable(), 0x2808, kClassChecked, {}, {-1, -1}},
        {"activation -1, inactive input", -1, BngTable(kInB, -1), 0x2808, kClassChecked, {}, {kInB, -1}},
        {"activated, no input", 1, BngTable(), 0x2000, kClassChecked, {kNoInput}, {-1, -1}},
        {"motorised throttle, PAP_BANK_1",
         1,
         BngTable(kInA, kPap1),
         0x2808,
         kClassChecked,
         {kThrottle},
         {kInA, kPap1}},
        {"second motorised throttle, PAP_BANK_1 vertical",
         1,
         BngTable(kPap1, -1),
         0x2809,
         kClassChecked,
         {kThrottle},
         {kPap1, -1}},
        {"PAP_BANK_1 without a motorised throttle",
         1,
         BngTable(kPap1, kInA),
         0x2000,
         kClassChecked,
         {},
         {kPap1, kInA}},
        {"inactive inputs",
         1,
         BngTable(kInB, kInB),
         0x2000,
         kClassChecked,
         {kVerticalInactive, kHorizontalInactive},
         {kInB, kInB}},
        {"input that is no measurement", 1, BngTable(kInC, -1), 0x2000, kClassChecked, {}, {kInC, -1}},
        {"measurements of another class", 1, BngTable(kInB, -1), 0x2000, 0, {}, {kInB, -1}},
        {"header 2, 3, 4, unknown horizontal input",
         1,
         BngTable(kInA, 0x00770001, {2, 3, 4}),
         0x2000,
         kClassChecked,
         {kStructure, kHorizontalUnknown},
         {kInA, 0x00770001}},
        {"14 bytes",
         1,
         Sized16({2, 3, 5, 0, 0xFFFF, 0}),
         0x2000,
         kClassChecked,
         {"CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
          "Bang-bang configuration not known by the ECU"},
         {-1, -1}},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("VAL_BNG").value = c.activation;
        host.calibset.At("TAB_BNG").value = c.table;
        host.calibset.At("TAB_CMD").value = Commands(c.command);
        host.calibset.At("TAB_SEN").flags = c.inputsFlags;
        bng->Open(index, "TAB_CNFBNG");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Bound(), c.bound) << c.what;
        EXPECT_EQ(bng->Save(index, "TAB_CNFBNG"), c.rows.empty()) << c.what;
        EXPECT_THAT(host.user.messageBoxes, IsEmpty()) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(BngTest, ActivationOfClassZeroCountsAsOffAndTableOfClassZeroIsNotChecked)
{
    host.calibset.At("VAL_BNG").flags = 0;
    Open();
    host.calibset.At("TAB_BNG").flags = 0;
    bng->Open(10, "TAB_CNFBNG");
    EXPECT_EQ(Checks(), 0u);
    EXPECT_EQ(Bound(), std::make_pair(-1, -1));
    EXPECT_TRUE(bng->Save(10, "TAB_CNFBNG"));
    EXPECT_THAT(ReportRows(), IsEmpty());
}

TEST_F(BngTest, WatchedChangesDuringTheDialogAreReadAndCheckedOnceAtTheCancel)
{
    bng->cancelAfterEndAction = false;
    Open();
    size_t checksWhileOpen = 0;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&)
           {
               host.ChangeObject(9, "TAB_SEN", MeasurementInputWords({}));
               host.ChangeObject(9, "TAB_CMD", Commands(0x2808));
               host.ChangeObject(9, "VAL_BNG", int32_t{0});
               checksWhileOpen = Checks();
           });
    bng->Call("DEBECHBNG", 9, "ACT");
    EXPECT_EQ(checksWhileOpen, 0u);
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB_SEN").size(), 1u);
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB_CMD").size(), 1u);
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "VAL_BNG").size(), 1u);
    EXPECT_EQ(Checks(), 0u);
    bng->Call("RSTECHBNG", 9, "ACT");
    EXPECT_EQ(Checks(), 1u);
    // Deactivated meanwhile: no input is needed.
    EXPECT_THAT(ReportRows(), IsEmpty());
}

TEST_F(BngTest, ChangeOutsideTheDialogIsCheckedAtOnceAndAFailedReadStopsIt)
{
    Open();
    host.calibset.At("TAB_BNG").value = BngTable(kInA, kPap1);
    host.ChangeObject(9, "TAB_BNG", BngTable(kInA, kPap1));
    EXPECT_THAT(ReportRows(), IsEmpty());

    Forget();
    host.ChangeObject(9, "TAB_CMD", Commands(0x2809));
    EXPECT_EQ(Checks(), 1u);
    EXPECT_THAT(ReportRows(), ElementsAre(kThrottle));

    Forget();
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_DATA, {std::string("VAL_BNG"), true});
    host.ChangeObject(9, "VAL_BNG", int32_t{0});
    EXPECT_EQ(Checks(), 0u);
    EXPECT_THAT(ReportRows(), ElementsAre(kThrottle));
    host.faults = {};
    Forget();
    host.ChangeObject(9, "VAL_BNG", int32_t{0});
    EXPECT_EQ(Checks(), 1u);
    EXPECT_THAT(ReportRows(), IsEmpty());
}

TEST_F(BngTest, ChoiceOfBothInputsIsWrittenAndTransmitted)
{
    bng->transmitAnswer = TransmitAnswer::Manual;
    Open();
    host.calibset.Doc(9).connection = 1;
    std::wstring caption;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               caption = dialog.GetWindowText();
               ASSERT_TRUE(driver.PickComboText(IDC_VERTICAL_INPUT, L"Title IN_A"));
               ASSERT_TRUE(driver.PickComboText(IDC_HORIZONTAL_INPUT, L"Title PAP_BANK_1"));
           });
    bng->Call("DEBECHBNG", 9, "ACT");
    EXPECT_EQ(caption, L"State map MACHINE");
    EXPECT_EQ(Table(), BngTable(kInA, kPap1));
    EXPECT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(Bound(), std::make_pair(kInA, kPap1));
    bng->Call("FEMSETBNG", 9, "TAB_BNG");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(BngTest, RefusalBeforeTheDataCarriesTheTableTitle)
{
    host.calibset.At("TAB_BNG").flags = 0;
    Open();
    bng->Call("DEBECHBNG", 9, "ACT");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nBang-bang table\nThe data to be tuned has not been received from "
                            "the machine\n\nThe setting can not be done yet"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(BngTest, ConfigurationOfAnotherSizeFailsTheLoad)
{
    host.calibset.At("TAB_CNFBNG").value = Sized32({0x100, 0x101, 0x102, 0x103});
    bng->Open(9, "TAB_CNFBNG");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                            "saved:\nHomogeneity control of bang-bang configuration aborted.\nContact "
                            "Orvane"));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CNFBNG"));
    EXPECT_FALSE(bng->Save(9, "TAB_CNFBNG"));
}

} // namespace
} // namespace bngtest
