// The rev averaging module as the host drives it: the configuration read, the table check and
// the map's binding, the save verdict, and the choice of the map's vertical input.

#include "MrgFixture.h"

#include "host/ControlViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mrgtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
const std::string kMajor =
    "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
    "saved:\nHomogeneity control of Rev averaging configuration aborted.\nContact Orvane";
const std::string kStructure = "Unknown configuration table structure";
const std::string kInputUnknown = "Rev averaging map verticale scale input data not known by the ECU";

TEST_F(MrgTest, CheckGivesLinesMarkBindingAndSaveVerdict)
{
    struct Case
    {
        const char* what;
        int32_t flags;
        std::vector<uint16_t> table;
        std::vector<std::string> rows;
        std::vector<Block> marks;
        int32_t bound;
        bool refreshed; // the map is told to refresh before a binding the check confirmed
        bool saves;
    };
    const std::vector<Case> cases{
        {"no input", kClassChecked, MrgTable(), {}, {Block::Int(0)}, -1, true, true},
        {"input A", kClassChecked, MrgTable(0x34, 0x12), {}, {Block::Int(0)}, kInputA, true, true},
        // The input test runs after a wrong header; the faulty pair is still the map's input.
        {"header 1, 3, unknown input",
         kClassChecked,
         MrgTable(0x55, 0x1, 1, 3),
         {kStructure, kInputUnknown},
         {Block::Int(1)},
         0x00010055,
         true,
         false},
        {"12 bytes",
         kClassChecked,
         Sized16({1, 2, 0, 0xFFFF, 0}),
         {"CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
          "Rev averaging configuration not known by the ECU"},
         {Block::Int(1)},
         -1,
         false,
         false},
        {"class 0: not received", 0, Sized16({1, 2, 0}), {}, {}, -1, false, true},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_MRG").flags = c.flags;
        host.calibset.At("TAB_MRG").value = c.table;
        host.calibset.At("MAP_MRG").verticalInput = 7;
        mrg->Open(index, "TAB_CNFMRG");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Marks(), c.marks) << c.what;
        EXPECT_EQ(Bound(), c.bound) << c.what;
        EXPECT_EQ(host.log.Of(ACT_REFRESH_ITEM, "MAP_MRG").size(), c.refreshed ? 1u : 0u) << c.what;
        EXPECT_EQ(mrg->Save(index, "TAB_CNFMRG"), c.saves) << c.what;
        EXPECT_THAT(host.user.messageBoxes, IsEmpty()) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(MrgTest, TableTheEcuDoesNotKnowIsNeitherReadNorChecked)
{
    host.calibset.At("TAB_MRG").attr12 = 0;
    host.calibset.At("MAP_MRG").verticalInput = 7;
    mrg->Open(9, "TAB_CNFMRG");
    EXPECT_THAT(host.log.Of(ACT_READ_VALUE, "TAB_MRG"), IsEmpty());
    EXPECT_THAT(Marks(), IsEmpty());
    EXPECT_EQ(Bound(), 7);
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_TRUE(mrg->Save(9, "TAB_CNFMRG"));
    EXPECT_THAT(EndedActions(), IsEmpty());

    // Nothing is watched, and the action is refused without a table title.
    Forget();
    mrg->Call("VALSETMRG", 9, "");
    EXPECT_THAT(host.log.All(), IsEmpty());
    mrg->Call("DEBSETMRG", 9, "ACT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\n" + kNotReceived));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(MrgTest, ConfigurationThatCannotBeReadFailsTheLoad)
{
    struct Case
    {
        const char* what;
        std::function<void(Calibset&)> spoil;
    };
    const std::vector<Case> cases{
        {"four words",
         [](Calibset& set) {
             set.At("TAB_CNFMRG").value = Sized32({kTableId, kMapId, 0});
         }},
        {"no table of that id", [](Calibset& set) { set.At("TAB_MRG").id = 0x200; }},
        {"no map of that id", [](Calibset& set) { set.At("MAP_MRG").id = 0x200; }},
        {"table unreadable",
         [](Calibset& set) {
             set.At("TAB_MRG").value = std::vector<uint16_t>{9, 1};
         }},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        Calibset saved = host.calibset;
        c.spoil(host.calibset);
        mrg->Open(index, "TAB_CNFMRG");
        ASSERT_FALSE(Boxes().empty()) << c.what;
        EXPECT_EQ(Boxes().back(), kMajor) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("TAB_CNFMRG")) << c.what;
        EXPECT_FALSE(mrg->Save(index, "TAB_CNFMRG")) << c.what;
        host.calibset = saved;
        Forget();
        ++index;
    }
}

TEST_F(MrgTest, ChoiceIsWrittenTransmittedAndEndedByTheEndOfTransmission)
{
    mrg->transmitAnswer = TransmitAnswer::Manual;
    Open();
    host.calibset.Doc(9).connection = 1;
    std::wstring caption;
    ComboView horizontal;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               caption = dialog.GetWindowText();
               horizontal = ViewCombo(dialog, IDC_HORIZONTAL_INPUT);
               ASSERT_TRUE(driver.PickComboText(IDC_VERTICAL_INPUT, L"Input A"));
           });
    mrg->Call("DEBSETMRG", 9, "ACT");
    EXPECT_EQ(caption, L"Rev averaging map MACHINE");
    EXPECT_THAT(horizontal.entries, IsEmpty());
    EXPECT_EQ(Table(), MrgTable(0x34, 0x12));
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_THAT(EndedActions(), IsEmpty());
    // The write's notification checks the new table and binds its input.
    EXPECT_EQ(Bound(), kInputA);

    mrg->Call("FEMSETMRG", 9, "MAP_MRG");
    EXPECT_THAT(EndedActions(), IsEmpty());
    mrg->Call("FEMSETMRG", 9, "TAB_MRG");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(MrgTest, RefusalOfAnUnknownFormatCarriesTheTableTitle)
{
    host.calibset.At("TAB_MRG").value = Sized16({1, 2, 0});
    Open();
    mrg->Call("DEBSETMRG", 9, "ACT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nRev averaging table\nCALIBSET MAJOR ERROR\nThis Calibset "
                                     "cannot be used and cannot be saved:\nCommand table format unknown\n"
                                     "Action canceled"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

} // namespace
} // namespace mrgtest
