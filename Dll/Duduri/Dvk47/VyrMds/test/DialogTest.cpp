// The supplementary modifications dialog through DEBSETMDS with a scripted user: the table it
// starts from, what a group shows, the combo and box 1084, the trackbars and spins, the limits
// refused at a tab change and at OK, and the table it writes.

#include "MdsFixture.h"

#include "host/ControlViews.h"

#include <plat/TabControl.h>
#include <plat/Trackbar.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mdstest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kCrossed =
    "The activation minimum value must not be higher than the activation maximum value";

// What the dialog shows of the current group.
struct Shown
{
    std::vector<std::wstring> entries;
    int selected = -1;
    bool limitsEnabled = false;
    bool sameEnabled = false;
    bool same = false;
    int minimum = 0;
    int maximum = 0;
    std::wstring minimumText;
};

Shown ShownOf(plat::Dialog& dialog)
{
    Shown shown;
    const ComboView combo = ViewCombo(dialog, IDC_ACTIVATION);
    shown.entries = combo.entries;
    shown.selected = combo.selected;
    shown.limitsEnabled = dialog.GetDlgItem(IDC_MINIMUM_TRACK)->IsWindowEnabled() &&
                          dialog.GetDlgItem(IDC_MAXIMUM_SPIN)->IsWindowEnabled();
    shown.sameEnabled = dialog.GetDlgItem(IDC_SAME_VARIABLE)->IsWindowEnabled();
    shown.same = dialog.IsDlgButtonChecked(IDC_SAME_VARIABLE) != 0;
    shown.minimum = dialog.Item<plat::Trackbar>(IDC_MINIMUM_TRACK).GetPos();
    shown.maximum = dialog.Item<plat::Trackbar>(IDC_MAXIMUM_TRACK).GetPos();
    shown.minimumText = dialog.GetDlgItemText(IDC_MINIMUM_VALUE);
    return shown;
}

class MdsDialogTest : public MdsTest
{
protected:
    void Begin() { mds->Call("DEBSETMDS", 9, "ACT"); }
};

TEST_F(MdsDialogTest, UnknownFormatOpensOnTheDefaultTable)
{
    SetTable(Sized16(std::vector<uint16_t>(15, 7)));
    Open();
    std::vector<Shown> groups;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               for (int g = 0; g < 3; ++g)
               {
                   ASSERT_TRUE(g == 0 || driver.SelectTab(IDC_GROUP_TABS, g));
                   groups.push_back(ShownOf(dialog));
               }
           });
    Begin();
    ASSERT_EQ(groups.size(), 3u);
    for (const Shown& shown : groups)
    {
        EXPECT_EQ(shown.entries,
                  (std::vector<std::wstring>{L"MODIFICATION NOT ENABLED", L"Rotary selector", L"Offset"}));
        EXPECT_EQ(shown.selected, 0);
        EXPECT_FALSE(shown.limitsEnabled);
        EXPECT_FALSE(shown.sameEnabled);
        EXPECT_FALSE(shown.same);
        EXPECT_EQ(shown.minimumText, L"");
    }
    EXPECT_EQ(Table(), GroupTable({}));
}

TEST_F(MdsDialogTest, TableInErrorIsRepairedAndWrittenUnchanged)
{
    // Group 1 goes above its range; group 2 names a variable the host does not know.
    SetTable(GroupTable({{kSelA, 3, 20}, {0x00770001, 1, 2}}));
    Open();
    Shown shown;
    Answer(plat::IDOK, [&](plat::Dialog& dialog, plat::DialogDriver&) { shown = ShownOf(dialog); });
    Begin();
    EXPECT_EQ(shown.selected, 1);
    EXPECT_EQ(shown.minimum, 3);
    EXPECT_EQ(shown.maximum, 10);
    EXPECT_EQ(shown.minimumText, L"3");
    EXPECT_TRUE(shown.limitsEnabled);
    EXPECT_EQ(Table(), GroupTable({{kSelA, 3, 10}}));
}

TEST_F(MdsDialogTest, PickAndBox1084ActOnOneOrAllGroups)
{
    struct Case
    {
        const char* what;
        std::function<void(plat::DialogDriver&)> act;
        std::vector<uint16_t> written;
    };
    const std::vector<Case> cases{
        {"a pick for one group",
         [](plat::DialogDriver& driver) { driver.PickComboText(IDC_ACTIVATION, L"Offset"); },
         GroupTable({{kOfsB, 2, 5}})},
        {"a pick with box 1084 for all",
         [](plat::DialogDriver& driver)
         {
             driver.Click(IDC_SAME_VARIABLE);
             driver.PickComboText(IDC_ACTIVATION, L"Offset");
         },
         GroupTable({{kOfsB, 2, 5}, {kOfsB, 0, 0}, {kOfsB, 0, 0}})},
        // Box 1084 itself gives the current group's variable to all, limits brought into its range.
        {"box 1084 on an enabled group", [](plat::DialogDriver& driver) { driver.Click(IDC_SAME_VARIABLE); },
         GroupTable({{kSelA, 2, 5}, {kSelA, 0, 0}, {kSelA, 0, 0}})},
        {"the first entry with box 1084",
         [](plat::DialogDriver& driver)
         {
             driver.Click(IDC_SAME_VARIABLE);
             driver.PickComboEntry(IDC_ACTIVATION, 0);
         },
         GroupTable({})},
        {"a drop-down closed without a choice",
         [](plat::DialogDriver& driver) { driver.CloseComboWithoutPick(IDC_ACTIVATION); },
         GroupTable({{kSelA, 2, 5}})},
    };
    for (const Case& c : cases)
    {
        SetTable(GroupTable({{kSelA, 2, 5}}));
        Open();
        Answer(plat::IDOK, [&](plat::Dialog&, plat::DialogDriver& driver) { c.act(driver); });
        Begin();
        EXPECT_EQ(Table(), c.written) << c.what;
        mds->Close(9, "CNF_MDS");
    }
}

TEST_F(MdsDialogTest, SpinStaysInTheRangeAndCrossedLimitsAreRefused)
{
    SetTable(GroupTable({{kSelA, 10, 10}}));
    Open();
    Shown atTop;
    bool tabChanged = true;
    int tabAtOk = -1;
    bool openAfterOk = false;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               driver.ClickSpin(IDC_MINIMUM_SPIN, -1);
               atTop = ShownOf(dialog);
               driver.ClickSpin(IDC_MAXIMUM_SPIN, 1);
               tabChanged = driver.SelectTab(IDC_GROUP_TABS, 2);
               dialog.Item<plat::TabControl>(IDC_GROUP_TABS).SetCurSel(1);
               driver.PressOk();
               openAfterOk = driver.Open();
               tabAtOk = dialog.Item<plat::TabControl>(IDC_GROUP_TABS).GetCurSel();
           });
    Begin();
    EXPECT_EQ(atTop.minimum, 10);
    EXPECT_FALSE(tabChanged);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(tabAtOk, 0);
    EXPECT_THAT(Boxes(), ElementsAre(kCrossed, kCrossed));
    EXPECT_EQ(Table(), GroupTable({{kSelA, 10, 10}}));
}

TEST_F(MdsDialogTest, TrackbarMovesTheLimitAndANegativeLimitPassesTheCheck)
{
    SetTable(GroupTable({{kOfsB, 0xFF9C, 100}}));
    Open();
    Answer(plat::IDOK,
           [](plat::Dialog&, plat::DialogDriver& driver)
           {
               driver.MoveTrackbar(IDC_MINIMUM_TRACK, -50);
               driver.ClickSpin(IDC_MAXIMUM_SPIN, 1);
           });
    Begin();
    EXPECT_EQ(Table(), GroupTable({{kOfsB, 0xFFCE, 99}}));
    // The write's notification checks the table again: no fault.
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_THAT(Marks(), ElementsAre(0));
    EXPECT_TRUE(mds->Save(9, "CNF_MDS"));
}

TEST_F(MdsDialogTest, ProtectedVariableIsShownAloneWithoutFullRights)
{
    host.calibset.At("SEL_A").categoryMask = kSel | kProtected;
    host.calibset.Doc(9).accessLevels[5] = 6;
    Open();
    Shown shown;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               shown = ShownOf(dialog);
               driver.PickComboEntry(IDC_ACTIVATION, 0);
           });
    Begin();
    EXPECT_EQ(shown.entries, std::vector<std::wstring>{L"Rotary selector"});
    EXPECT_FALSE(shown.limitsEnabled);
    EXPECT_FALSE(shown.sameEnabled);
    EXPECT_EQ(Table(), GroupTable({{kSelA, 2, 5}}));
}

} // namespace
} // namespace mdstest
