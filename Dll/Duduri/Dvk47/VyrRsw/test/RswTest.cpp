// The race switch module as the host drives it: the configuration read, the
// switch found in the measurement-input table, the levels checked against the
// measured variable's range, the save verdict, and the setting of the levels
// with trackbars and spins.

#include "RswFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rswtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kOutOfRange = "Minimum or maximum value of the measurement value is overpassed";
const std::string kNotReceived = "MACHINE\nRace switch configuration has not "
                                 "been received from the machine\n\n"
                                 "The setting can not be done yet";

TEST_F(RswTest, LevelsAreCheckedAgainstTheMeasuredVariablesRange)
{
    struct Case
    {
        const char* what;
        std::function<void(Calibset&)> set;
        std::vector<std::string> rows;
        std::vector<Block> marks;
        bool saves;
    };
    const std::vector<Case> cases{
        {"inside 0 to 1000", [](Calibset&) {}, {}, {Block::Int(0)}, true},
        {"OFF at 1200",
         [](Calibset& set) {
             set.At("TAB_RSW").value = Sized16({200, 1200});
         },
         {kOutOfRange},
         {Block::Int(1)},
         false},
        {"8 bytes",
         [](Calibset& set) {
             set.At("TAB_RSW").value = Sized16({200, 800, 0});
         },
         {"Race switch configuration not known by the ECU"},
         {Block::Int(1)},
         false},
        // The switch of another type names no variable: nothing to check, nothing
        // in error.
        {"switch of another type",
         [](Calibset& set) { set.At("TAB_CNFSEN").value = Inputs(0x300); },
         {},
         {Block::Int(0)},
         true},
        {"measurement table of class 0x88000000",
         [](Calibset& set) { set.At("TAB_CNFSEN").flags = static_cast<int32_t>(0x88000000u); },
         {},
         {Block::Int(0)},
         true},
        {"no range",
         [](Calibset& set) { set.At("OIL_TEMP").range.reset(); },
         {kOutOfRange},
         {Block::Int(1)},
         false},
        {"negative levels of a signed range",
         [](Calibset& set)
         {
             set.At("OIL_TEMP").range = std::make_pair(-500, 500);
             set.At("TAB_RSW").value = Sized16({0xFF9C, 0xFE0C});
         },
         {},
         {Block::Int(0)},
         true},
        {"negative level below a signed range",
         [](Calibset& set)
         {
             set.At("OIL_TEMP").range = std::make_pair(-500, 500);
             set.At("TAB_RSW").value = Sized16({0xFE0B, 0});
         },
         {kOutOfRange},
         {Block::Int(1)},
         false},
        {"table not from the machine", [](Calibset& set) { set.At("TAB_RSW").flags = 0; }, {}, {}, true},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        Calibset saved = host.calibset;
        c.set(host.calibset);
        rsw->Open(index, "TAB_CNFRSW");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Marks(), c.marks) << c.what;
        EXPECT_EQ(rsw->Save(index, "TAB_CNFRSW"), c.saves) << c.what;
        EXPECT_THAT(host.log.Of(ACT_GET_ACCESS_LEVEL), IsEmpty()) << c.what;
        EXPECT_THAT(host.log.Of(ACT_READ_USER_VALUE), IsEmpty()) << c.what;
        host.calibset = saved;
        Forget();
        ++index;
    }
}

TEST_F(RswTest, ConfigurationThatCannotBeReadFailsTheLoad)
{
    const std::vector<std::pair<const char*, std::function<void(Calibset&)>>> cases{
        {"three words",
         [](Calibset& set) {
             set.At("TAB_CNFRSW").value = Sized32({kTable, kInputs});
         }},
        {"no switch of that id", [](Calibset& set) { set.At("RACE_SWITCH").id = 0x777; }},
        {"measurement table unreadable",
         [](Calibset& set) { set.At("TAB_CNFSEN").value = std::vector<uint16_t>{8}; }},
    };
    uint32_t index = 10;
    for (const auto& [what, spoil] : cases)
    {
        Calibset saved = host.calibset;
        spoil(host.calibset);
        rsw->Open(index, "TAB_CNFRSW");
        ASSERT_FALSE(Boxes().empty()) << what;
        EXPECT_EQ(Boxes().back(), "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset "
                                  "cannot be used and cannot be "
                                  "saved:\nHomogeneity control of race switch "
                                  "calibration aborted.\nContact Orvane")
            << what;
        EXPECT_THAT(EndedActions(), ElementsAre("TAB_CNFRSW")) << what;
        EXPECT_FALSE(rsw->Save(index, "TAB_CNFRSW")) << what;
        host.calibset = saved;
        Forget();
        ++index;
    }
}

TEST_F(RswTest, DialogShowsTheLevelsInTheVariablesFormat)
{
    Open();
    Answer(plat::IDCANCEL,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_EQ(dialog.GetWindowText(), L"Calculated race switch setting MACHINE");
               EXPECT_EQ(dialog.GetDlgItemText(IDC_ON_GROUP), L"Oil temperature level tuning for ON state");
               EXPECT_EQ(dialog.GetDlgItemText(IDC_OFF_GROUP), L"Oil temperature level tuning for OFF state");
               EXPECT_EQ(dialog.GetDlgItemText(IDC_NOTE).substr(0, 24), L"For calculated switches,");
               EXPECT_EQ(dialog.GetDlgItemText(IDC_ON_VALUE), L"200");
               EXPECT_EQ(dialog.GetDlgItemText(IDC_OFF_VALUE), L"800");
               EXPECT_EQ(driver.Control<plat::Trackbar>(IDC_ON_TRACKBAR)->GetRangeMax(), 1000);
               const std::pair<int, const char*> help[] = {{IDC_ON_TRACKBAR, "for ON switch"},
                                                           {IDC_OFF_LABEL, "for OFF switch"}};
               for (const auto& [control, words] : help)
               {
                   host.user.helpPopups.clear();
                   ASSERT_TRUE(driver.AskHelp(control, {30, 40}));
                   ASSERT_EQ(host.user.helpPopups.size(), 1u);
                   EXPECT_NE(plat::WideToAnsi(host.user.helpPopups[0].text).find(words), std::string::npos);
                   EXPECT_EQ(host.user.helpPopups[0].x, 30);
               }
               host.user.helpPopups.clear();
               driver.AskHelp(IDC_NOTE, {1, 1});
               EXPECT_THAT(host.user.helpPopups, IsEmpty());
           });
    rsw->Call("DEBSETRSW", 9, "DEB_RSW");
    EXPECT_THAT(host.log.Of(ACT_WRITE_VALUE), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("DEB_RSW"));
}

TEST_F(RswTest, LevelsTheCheckRefusedOpenInsideTheRange)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> table;
        std::pair<int, int> positions;
        std::vector<uint16_t> written; // on OK
    };
    const std::vector<Case> cases{
        {"OFF at 1200", Sized16({200, 1200}), {200, 1000}, Sized16({200, 1000})},
        {"unknown size", Sized16({200, 800, 0, 0}), {1000, 0}, Sized16({1000, 0})},
    };
    uint32_t index = 9;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_RSW").value = c.table;
        rsw->Open(index, "TAB_CNFRSW");
        Answer(plat::IDOK,
               [&](plat::Dialog&, plat::DialogDriver& driver)
               {
                   EXPECT_EQ(
                       std::make_pair(Position(driver, IDC_ON_TRACKBAR), Position(driver, IDC_OFF_TRACKBAR)),
                       c.positions)
                       << c.what;
               });
        rsw->Call("DEBSETRSW", index, "DEB_RSW");
        EXPECT_EQ(Table(), c.written) << c.what;
        ++index;
    }
}

TEST_F(RswTest, NegativeLevelsWrittenByTheDialogPassTheNextCheck)
{
    host.calibset.At("OIL_TEMP").range = std::make_pair(-500, 500);
    Open();
    Answer(plat::IDOK, [](plat::Dialog&, plat::DialogDriver& driver)
           { ASSERT_TRUE(driver.MoveTrackbar(IDC_ON_TRACKBAR, -100)); });
    rsw->Call("DEBSETRSW", 9, "DEB_RSW");
    EXPECT_EQ(Table(), Sized16({0xFF9C, 500}));
    // The write's notification checks the table again.
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_EQ(Marks(), (std::vector<Block>{Block::Int(0)}));
    EXPECT_TRUE(rsw->Save(9, "TAB_CNFRSW"));
    rsw->Call("RSTSETRSW", 9, "DEB_RSW");
    EXPECT_EQ(OpenDialog(), std::make_pair(-100, 500));
}

TEST_F(RswTest, SpinsStepInsideTheRangeAndOkWritesOnlyAChange)
{
    host.calibset.At("TAB_RSW").value = Sized16({1000, 0});
    host.calibset.Doc(9).connection = 1;
    rsw->transmitAnswer = TransmitAnswer::Manual;
    Open();
    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               driver.ClickSpin(IDC_ON_SPIN, -1);
               driver.ClickSpin(IDC_OFF_SPIN, 1);
               EXPECT_EQ(Position(driver, IDC_ON_TRACKBAR), 1000);
               EXPECT_EQ(dialog.GetDlgItemText(IDC_OFF_VALUE), L"0");
           });
    rsw->Call("DEBSETRSW", 9, "DEB_RSW");
    EXPECT_THAT(host.log.Of(ACT_WRITE_VALUE), IsEmpty());
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("DEB_RSW"));

    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               driver.ClickSpin(IDC_ON_SPIN, 1);
               driver.ClickSpin(IDC_OFF_SPIN, -1);
               driver.ClickSpin(IDC_OFF_SPIN, -1);
               EXPECT_EQ(Position(driver, IDC_ON_TRACKBAR), 999);
               EXPECT_EQ(dialog.GetDlgItemText(IDC_OFF_VALUE), L"2");
           });
    rsw->Call("DEBSETRSW", 9, "DEB_RSW");
    EXPECT_EQ(Table(), Sized16({999, 2}));
    ASSERT_EQ(host.Transmissions().size(), 1u);
    rsw->Call("FEMSETRSW", 9, "TAB_RSW");
    EXPECT_THAT(EndedActions(), ElementsAre("DEB_RSW", "DEB_RSW"));
}

TEST_F(RswTest, BeginNeedsTheTableFromTheMachineTheSwitchAndItsRange)
{
    struct Case
    {
        const char* what;
        std::function<void(Calibset&)> set;
        bool dropRange; // after the open
        std::vector<std::string> boxes;
    };
    const std::vector<Case> cases{
        {"table of class 0", [](Calibset& set) { set.At("TAB_RSW").flags = 0; }, false, {kNotReceived}},
        {"switch of another type",
         [](Calibset& set) { set.At("TAB_CNFSEN").value = Inputs(0x300); },
         false,
         {kNotReceived}},
        // Without the range the trackbars would have none.
        {"range lost after the check", [](Calibset&) {}, true, {"MACHINE\nAction canceled\nDll data error"}},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        Calibset saved = host.calibset;
        c.set(host.calibset);
        rsw->Open(index, "TAB_CNFRSW");
        Forget();
        if (c.dropRange)
            host.calibset.At("OIL_TEMP").range.reset();
        rsw->Call("DEBSETRSW", index, "DEB_RSW");
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("DEB_RSW")) << c.what;
        EXPECT_THAT(host.user.dialogs, IsEmpty()) << c.what;
        host.calibset = saved;
        ++index;
    }
}

TEST_F(RswTest, MeasurementTableChangeDuringTheDialogIsCheckedOnceAtTheCancel)
{
    rsw->cancelAfterEndAction = false;
    Open();
    Answer(plat::IDCANCEL, [&](plat::Dialog&, plat::DialogDriver&)
           { host.ChangeObject(9, "TAB_CNFSEN", Inputs(kCalculatedSwitch, kOther)); });
    rsw->Call("DEBSETRSW", 9, "DEB_RSW");
    EXPECT_THAT(ReportRows(), IsEmpty());
    rsw->Call("RSTSETRSW", 9, "DEB_RSW");
    EXPECT_THAT(ReportRows(), ElementsAre(kOutOfRange));
    EXPECT_EQ(host.log.Of(ACT_GET_VALUE_RANGE, "WATER_TEMP").size(), 1u);
    EXPECT_FALSE(rsw->Save(9, "TAB_CNFRSW"));
}

} // namespace
} // namespace rswtest
