// The complementary commands module as the host drives it: the configuration read, each
// command's check, binding and state text, the save verdict, the choice of a command map's
// inputs, and the command state displays.

#include "CmpFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cmptest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMajor = "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                           "saved:\nHomogeneity control of complementary commands configurations aborted.\n"
                           "Contact Orvane";
const std::string kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
const std::string kError = "Error or unknown configuration\n";

TEST_F(CmpTest, EachCommandIsCheckedBoundAndPublished)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> table;
        std::vector<std::string> rows; // the report's rows, command B's slot only
        std::string state;
        std::pair<int32_t, int32_t> inputs;
        bool refreshed; // the map is told to refresh before a binding the check confirmed
        bool marked;
        bool saves;
    };
    const std::vector<Case> cases{
        {"no inputs", CommandTable(), {}, "Configuration not activated\n", {-1, -1}, true, false, true},
        {"both inputs",
         CommandTable(0x34, 0x12, 0x78, 0x56),
         {},
         "Configuration activated\n",
         {kInputA, kInputB},
         true,
         false,
         true},
        {"horizontal only",
         CommandTable(0, 0xFFFF, 0x34, 0x12),
         {},
         "Configuration activated\n",
         {-1, kInputA},
         true,
         false,
         true},
        {"14 bytes",
         Sized16({2, 3, 5, 0, 0xFFFF, 0}),
         {"COMMAND B", "CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
          "Complementary command configuration not known by the ECU", ""},
         kError,
         {-1, -1},
         false,
         true,
         false},
        {"wrong marks, unknown inputs",
         Sized16({2, 4, 5, 0x55, 0x1, 0x66, 0x1}),
         {"COMMAND B", "Unknown configuration table structure",
          "Complementary command map verticale scale input data not known by the ECU",
          "Complementary command map horizontal scale input data not known by the ECU", ""},
         kError,
         {-1, -1},
         false,
         true,
         false},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_CMPB").value = c.table;
        host.calibset.At("MAP_CMPB").verticalInput = 7;
        host.calibset.At("MAP_CMPB").horizontalInput = 7;
        cmp->Open(index, "TAB_CNFCMP");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(StateText("TAB_CMPA"), "Configuration not activated\n") << c.what;
        EXPECT_EQ(StateText("TAB_CMPB"), c.state) << c.what;
        EXPECT_EQ(Inputs("MAP_CMPB"), c.inputs) << c.what;
        EXPECT_EQ(host.log.Of(ACT_REFRESH_ITEM, "MAP_CMPB").size(), c.refreshed ? 1u : 0u) << c.what;
        EXPECT_EQ(host.calibset.At("TAB_CMPB").errorMark, c.marked) << c.what;
        EXPECT_EQ(cmp->Save(index, "TAB_CNFCMP"), c.saves) << c.what;
        EXPECT_THAT(host.user.messageBoxes, IsEmpty()) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(CmpTest, CommandNotReceivedKeepsItsResultAndIsRefused)
{
    host.calibset.At("TAB_CMPA").flags = 0;
    Open();
    EXPECT_EQ(StateText("TAB_CMPA"), kError);
    EXPECT_EQ(Inputs("MAP_CMPA"), std::make_pair(-1, -1));
    EXPECT_TRUE(cmp->Save(9, "TAB_CNFCMP"));
    host.calibset.actionTargets["ACT_CMPA"] = "MAP_CMPA";
    cmp->Call("DEBSETCMP", 9, "ACT_CMPA");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nCommand A\n" + kNotReceived));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_CMPA"));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(CmpTest, ConfigurationThatCannotBeReadFailsTheLoad)
{
    struct Case
    {
        const char* what;
        std::function<void(Calibset&)> spoil;
    };
    const std::vector<Case> cases{
        {"three words after the size",
         [](Calibset& set) {
             set.At("TAB_CNFCMP").value = Sized32({kTableA, kMapA, kTableB});
         }},
        {"the size alone", [](Calibset& set) { set.At("TAB_CNFCMP").value = Sized32({}); }},
        {"no state text of the second command",
         [](Calibset& set) {
             std::erase_if(set.objects, [](const Object& object) { return object.name == "ETAT_TAB_CMPB"; });
         }},
        {"no map of that id", [](Calibset& set) { set.At("MAP_CMPB").id = 0x200; }},
        {"command table unreadable",
         [](Calibset& set) {
             set.At("TAB_CMPA").value = std::vector<uint16_t>{9, 1};
         }},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        Calibset saved = host.calibset;
        c.spoil(host.calibset);
        cmp->Open(index, "TAB_CNFCMP");
        ASSERT_FALSE(Boxes().empty()) << c.what;
        EXPECT_EQ(Boxes().back(), kMajor) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("TAB_CNFCMP")) << c.what;
        EXPECT_THAT(host.log.Of(ACT_WRITE_VALUE), IsEmpty()) << c.what;
        EXPECT_FALSE(cmp->Save(index, "TAB_CNFCMP")) << c.what;
        host.calibset = saved;
        Forget();
        ++index;
    }
}

TEST_F(CmpTest, ChoiceIsWrittenToTheTargetCommandAndTransmitted)
{
    cmp->transmitAnswer = TransmitAnswer::Manual;
    Open();
    host.calibset.Doc(9).connection = 1;
    // The host cannot name the target: the text after the first underscore is the map.
    host.faults.Fail(ACT_GET_ACTION_TARGET, HOST_ERR_DATA);
    std::wstring caption;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               caption = dialog.GetWindowText();
               ASSERT_TRUE(driver.PickComboText(IDC_VERTICAL_INPUT, L"Input A"));
               ASSERT_TRUE(driver.PickComboText(IDC_HORIZONTAL_INPUT, L"Input B"));
           });
    cmp->Call("DEBSETCMP", 9, "DEB_MAP_CMPB");
    EXPECT_EQ(caption, L"Command B MACHINE");
    EXPECT_EQ(Table("TAB_CMPB"), CommandTable(0x34, 0x12, 0x78, 0x56));
    EXPECT_EQ(Table("TAB_CMPA"), CommandTable());
    ASSERT_EQ(host.Transmissions().size(), 1u);
    // The write's notification checks the command at once: its dialog has written it.
    EXPECT_EQ(Inputs("MAP_CMPB"), std::make_pair(kInputA, kInputB));
    EXPECT_EQ(StateText("TAB_CMPB"), "Configuration activated\n");
    EXPECT_THAT(EndedActions(), IsEmpty());

    cmp->Call("FEMSETCMP", 9, "TAB_CMPA");
    EXPECT_THAT(EndedActions(), IsEmpty());
    cmp->Call("FEMSETCMP", 9, "TAB_CMPB");
    EXPECT_THAT(EndedActions(), ElementsAre("DEB_MAP_CMPB"));
}

TEST_F(CmpTest, ActionWithoutCommandOfItsTargetEnds)
{
    Open();
    host.calibset.actionTargets["ACT_X"] = "IN_A";
    cmp->Call("DEBSETCMP", 9, "ACT_X");
    cmp->Call("RSTSETCMP", 9, "ACT_X");
    cmp->Call("DEBSETCMP", 9, "NOUNDERSCORE");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_X", "NOUNDERSCORE"));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
    // Only the name without underscore leaves the failed target request to report.
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll target error"));
}

TEST_F(CmpTest, CaptionWithoutTitleAndFailedWriteEndsOnce)
{
    Open();
    host.calibset.Doc(9).connection = 1;
    host.calibset.actionTargets["ACT_A"] = "MAP_CMPA";
    host.faults.Fail(ACT_GET_VARIABLE_TEXT, HOST_ERR_DATA, {"TAB_CMPA"});
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_DATA, {"TAB_CMPA"});
    std::wstring caption;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               caption = dialog.GetWindowText();
               ASSERT_TRUE(driver.PickComboText(IDC_VERTICAL_INPUT, L"Input A"));
           });
    cmp->Call("DEBSETCMP", 9, "ACT_A");
    EXPECT_EQ(caption, L"Complementary command MACHINE");
    EXPECT_EQ(Table("TAB_CMPA"), CommandTable());
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_A"));
}

TEST_F(CmpTest, ChangeOfTheEditedCommandWaitsForTheCancelAnotherIsCheckedAtOnce)
{
    cmp->cancelAfterEndAction = false;
    Open();
    host.calibset.actionTargets["ACT_A"] = "MAP_CMPA";
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&)
           {
               host.calibset.At("TAB_CMPA").value = CommandTable(0x34, 0x12);
               host.calibset.At("TAB_CMPA").changed = true;
               cmp->Call("VALSETCMP", 9, "TAB_CMPA");
           });
    cmp->Call("DEBSETCMP", 9, "ACT_A");
    EXPECT_EQ(StateText("TAB_CMPA"), "Configuration not activated\n");

    host.calibset.At("TAB_CMPB").value = CommandTable(0, 0xFFFF, 0x78, 0x56);
    host.calibset.At("TAB_CMPB").changed = true;
    cmp->Call("VALSETCMP", 9, "TAB_CMPB");
    EXPECT_EQ(Inputs("MAP_CMPB"), std::make_pair(-1, kInputB));
    EXPECT_EQ(StateText("TAB_CMPA"), "Configuration not activated\n");

    cmp->Call("RSTSETCMP", 9, "ACT_A");
    EXPECT_EQ(Inputs("MAP_CMPA"), std::make_pair(kInputA, -1));
    EXPECT_EQ(StateText("TAB_CMPA"), "Configuration activated\n");
}

TEST_F(CmpTest, DisplaysGiveCommandStates)
{
    struct Case
    {
        const char* name;
        int32_t value;
        int32_t flag;
        const char* text;
    };
    const std::vector<Case> cases{
        {"AFFGLIC", 0, 0, "     LET"},      {"AFFGLIC", 1, 0, "  FREEZE"},
        {"AFFGLIC", 2, 0, "  ERROR+"},      {"AFFGLIC", 0x8000, 1, "->STABLE"},
        {"AFFGLIC", 0x7FFF, 1, "   ->LET"}, {"AFFGLIC", 0x8001, 1, "->FREEZE"},
        {"AFFGLIC", -1, 1, "   ->LET"},     {"AFFCBNG", 1, 0, "     CUT"},
        {"AFFCBNG", 0x9000, 1, "   ->CUT"}, {"AFFCLMB", 0, 0, "     LET"},
        {"AFFCLMB", 1, 0, "     CUT"},      {"AFFCLMB", -5, 0, "  ERROR+"},
        {"AFFCLMB", 0x8000, 5, "->STABLE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmp->Display(c.name, c.value, c.flag), c.text) << c.name << " " << c.value << " " << c.flag;
}

} // namespace
} // namespace cmptest
