// The map scale input dialog over a module table, in the strategy test module's three forms: the
// inputs it opens on, what OK writes, and the combos a form disables or leaves empty.

#include "FixStrModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fwtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::wstring kNoData = L"NO DATA";
constexpr int32_t kInputA = 0x00120034;
constexpr int32_t kInputB = 0x00130035;
constexpr uint16_t A_LOW = 0x0034, A_HIGH = 0x0012, B_LOW = 0x0035, B_HIGH = 0x0013;
constexpr uint16_t NONE_LOW = 0, NONE_HIGH = 0xFFFF;

class TableMapDialog : public FixStrTest
{
protected:
    void SetUp() override
    {
        FixStrTest::SetUp();
        AddVariable("IN_A", kInputA, kSel, "Input A");
        AddVariable("IN_B", kInputB, kSel, "Input B");
    }

    void SetTable(std::vector<uint16_t> pairs, std::vector<uint16_t> header = {2, 3, 5})
    {
        host.calibset.At("TAB_STR").value = Sized16(StrTable(std::move(pairs), std::move(header)));
    }

    void BeginMap(const std::string& map)
    {
        host.calibset.actionTargets["MAPACT"] = map;
        str->Call("DEBMAPSTR", 9, "MAPACT");
    }
};

TEST_F(TableMapDialog, OpensOnTheTableInputsAndStoresTheChoices)
{
    SetTable({A_LOW, A_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH});
    Open();
    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_EQ(dialog.GetWindowText(), L"Strategy fixture setting MACHINE");
               const ComboView vertical = ViewCombo(dialog, IDC_EDIT_VERTICAL);
               EXPECT_THAT(vertical.entries, ElementsAre(kNoData, L"Input A", L"Input B"));
               EXPECT_EQ(vertical.selected, 1);
               EXPECT_EQ(ViewCombo(dialog, IDC_EDIT_HORIZONTAL).selected, 0);
               ASSERT_TRUE(driver.PickComboEntry(IDC_EDIT_VERTICAL, 0));
               ASSERT_TRUE(driver.PickComboText(IDC_EDIT_HORIZONTAL, L"Input B"));
           });
    str->Call("DEBSETSTR", 9, "ACT1");
    EXPECT_EQ(Table(), Sized16(StrTable(
                           {NONE_LOW, NONE_HIGH, B_LOW, B_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH})));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
}

TEST_F(TableMapDialog, ClosingAListWithoutAPickKeepsTheChoice)
{
    SetTable({B_LOW, B_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH});
    Open();
    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               ASSERT_TRUE(driver.PickComboText(IDC_EDIT_VERTICAL, L"Input A"));
               dialog.Find<plat::ComboBox>(IDC_EDIT_VERTICAL)->SetCurSel(0);
               ASSERT_TRUE(driver.CloseComboWithoutPick(IDC_EDIT_VERTICAL));
               EXPECT_EQ(ViewCombo(dialog, IDC_EDIT_VERTICAL).selected, 1);
               ASSERT_TRUE(driver.PickComboText(IDC_EDIT_VERTICAL, L"Input B"));
           });
    str->Call("DEBSETSTR", 9, "ACT1");
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(TableMapDialog, UnchangedInputsWriteNothingUnlessTheHeaderWasWrong)
{
    SetTable({A_LOW, A_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH});
    Open();
    Answer(plat::IDOK, [](plat::Dialog&, plat::DialogDriver& driver)
           { ASSERT_TRUE(driver.PickComboText(IDC_EDIT_VERTICAL, L"Input A")); });
    str->Call("DEBSETSTR", 9, "ACT1");
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));

    // A faulty header may be edited; the dialog puts it right, so OK writes it.
    SetTable({A_LOW, A_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH}, {2, 3, 4});
    Open(10);
    Answer(plat::IDOK);
    str->Call("DEBSETSTR", 10, "ACT2");
    EXPECT_EQ(Table(), Sized16(StrTable(
                           {A_LOW, A_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH})));
}

TEST_F(TableMapDialog, APairThatNamesNothingOpensOnNoData)
{
    SetTable({0x0099, 0x0099, 0x0000, 0x0012, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH});
    Open();
    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver&)
           {
               EXPECT_EQ(ViewCombo(dialog, IDC_EDIT_VERTICAL).selected, 0);
               EXPECT_EQ(ViewCombo(dialog, IDC_EDIT_HORIZONTAL).selected, 0);
           });
    str->Call("DEBSETSTR", 9, "ACT1");
    // Both are stored as "no input".
    EXPECT_EQ(Table(), Sized16(StrTable({NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH, NONE_LOW, NONE_HIGH,
                                         NONE_LOW, NONE_HIGH})));
}

TEST_F(TableMapDialog, MapFormsChangeOnlyTheirOwnPair)
{
    const std::vector<uint16_t> start{B_LOW, B_HIGH, B_LOW, B_HIGH, B_LOW, B_HIGH, B_LOW, B_HIGH};
    SetTable(start);
    Open();
    // MAP_A: the vertical list is disabled and empty; the horizontal one edits words 8 and 9.
    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_EQ(dialog.GetWindowText(), L"Title of MAP_A MACHINE");
               const ComboView vertical = ViewCombo(dialog, IDC_MAP_VERTICAL);
               EXPECT_FALSE(vertical.enabled);
               EXPECT_THAT(vertical.entries, IsEmpty());
               EXPECT_FALSE(driver.PickComboEntry(IDC_MAP_VERTICAL, 0));
               EXPECT_EQ(ViewCombo(dialog, IDC_MAP_HORIZONTAL).selected, 2);
               ASSERT_TRUE(driver.PickComboText(IDC_MAP_HORIZONTAL, L"Input A"));
           });
    BeginMap("MAP_A");
    EXPECT_EQ(Table(), Sized16(StrTable({B_LOW, B_HIGH, B_LOW, B_HIGH, A_LOW, A_HIGH, B_LOW, B_HIGH})));

    // MAP_B: one list, the vertical one, for words 10 and 11; the horizontal one stays empty.
    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_THAT(ViewCombo(dialog, IDC_MAP_HORIZONTAL).entries, IsEmpty());
               ASSERT_TRUE(driver.PickComboEntry(IDC_MAP_VERTICAL, 0));
           });
    BeginMap("MAP_B");
    EXPECT_EQ(Table(), Sized16(StrTable({B_LOW, B_HIGH, B_LOW, B_HIGH, A_LOW, A_HIGH, NONE_LOW, NONE_HIGH})));
    EXPECT_EQ(Writes(), 2u);
}

} // namespace
} // namespace fwtest
