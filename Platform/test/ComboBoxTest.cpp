#include "DialogTestSupport.h"

#include "plat/ComboBox.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class Combos : public ::testing::Test, public ShownProbe
{
protected:
    Combos()
    {
        for (const wchar_t* text : {L"Zero", L"One", L"Two"})
            list().AddString(text);
        list().SetCurSel(0);
    }
    plat::ComboBox& list() { return Item<plat::ComboBox>(40); }
    plat::ComboBox& edit() { return Item<plat::ComboBox>(41); }
    void LogAll(int id)
    {
        for (uint32_t code :
             {plat::CBN_DROPDOWN, plat::CBN_SELCHANGE, plat::CBN_SELENDOK, plat::CBN_SELENDCANCEL,
              plat::CBN_CLOSEUP, plat::CBN_EDITCHANGE, plat::CBN_KILLFOCUS})
            dialog.React(code, id);
    }
};

TEST_F(Combos, PickingAnEntryGivesSelEndOkThenCloseUp)
{
    LogAll(40);
    std::vector<std::pair<int, bool>> atSelEndOk;
    dialog.React(plat::CBN_SELENDOK, 40,
                 [&](plat::Notification&)
                 {
                     atSelEndOk.emplace_back(list().GetCurSel(), list().GetDroppedState());
                     return 0;
                 });
    EXPECT_TRUE(Driver().PickComboEntry(40, 2));
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"CBN_DROPDOWN 40", L"CBN_SELCHANGE 40",
                                                     L"CBN_SELENDOK 40", L"CBN_CLOSEUP 40"}));
    EXPECT_EQ(atSelEndOk, (std::vector<std::pair<int, bool>>{{2, true}}));
    EXPECT_FALSE(list().GetDroppedState());
    EXPECT_EQ(list().GetWindowText(), L"Two");

    dialog.log.clear();
    EXPECT_TRUE(Driver().PickComboText(40, L"two"));
    EXPECT_EQ(dialog.log,
              (std::vector<std::wstring>{L"CBN_DROPDOWN 40", L"CBN_SELENDOK 40", L"CBN_CLOSEUP 40"}));
}

TEST_F(Combos, ClosingWithoutPickGivesSelEndCancelThenCloseUp)
{
    LogAll(40);
    EXPECT_TRUE(Driver().CloseComboWithoutPick(40));
    EXPECT_EQ(dialog.log,
              (std::vector<std::wstring>{L"CBN_DROPDOWN 40", L"CBN_SELENDCANCEL 40", L"CBN_CLOSEUP 40"}));
    EXPECT_EQ(list().GetCurSel(), 0);
    EXPECT_FALSE(Driver().PickComboEntry(40, 3));
}

TEST_F(Combos, CloseUpHandlerMayPutTheKeptSelectionBack)
{
    dialog.React(plat::CBN_CLOSEUP, 40, [&](plat::Notification&) { return list().SetCurSel(0), 0; });
    Driver().PickComboEntry(40, 1);
    EXPECT_EQ(list().GetCurSel(), 0);
}

TEST_F(Combos, TypingSendsEditChangeAndLeavingNamesTheNextWindow)
{
    LogAll(41);
    plat::Window* nextAtKill = nullptr;
    plat::Window* focusAtKill = nullptr;
    dialog.React(plat::CBN_KILLFOCUS, 41,
                 [&](plat::Notification& n)
                 {
                     nextAtKill = n.other;
                     focusAtKill = plat::Window::GetFocus();
                     return 0;
                 });
    dialog.React(plat::BN_CLICKED, 10);
    EXPECT_TRUE(Driver().Type(41, L"ab"));
    EXPECT_EQ(edit().GetWindowText(), L"ab");
    EXPECT_TRUE(Driver().Click(10));
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"CBN_EDITCHANGE 41", L"CBN_EDITCHANGE 41",
                                                     L"CBN_KILLFOCUS 41", L"BN_CLICKED 10"}));
    EXPECT_EQ(nextAtKill, dialog.GetDlgItem(10));
    EXPECT_EQ(focusAtKill, dialog.GetDlgItem(10));
    EXPECT_FALSE(Driver().Type(40, L"x"));
}

TEST_F(Combos, ProgramCallsKeepOrderSelectionAndData)
{
    plat::ComboBox& c = edit();
    EXPECT_EQ(c.AddString(L"b"), 0);
    EXPECT_EQ(c.InsertString(0, L"a"), 0);
    EXPECT_EQ(c.InsertString(-1, L"c"), 2);
    EXPECT_EQ(c.InsertString(9, L"x"), plat::CB_ERR);
    EXPECT_EQ(c.SetItemData(1, 77), 0);
    EXPECT_EQ(c.SetCurSel(1), 1);
    EXPECT_EQ(c.GetWindowText(), L"b");
    EXPECT_EQ(c.InsertString(0, L"first"), 0);
    EXPECT_EQ(c.GetCurSel(), 2);
    EXPECT_EQ(c.GetItemData(2), 77u);
    EXPECT_EQ(c.DeleteString(2), 3);
    EXPECT_EQ(c.GetCurSel(), -1);
    EXPECT_EQ(c.DeleteString(5), plat::CB_ERR);
    EXPECT_EQ(c.SetCurSel(7), plat::CB_ERR);
    EXPECT_EQ(c.GetCurSel(), -1);
    EXPECT_EQ(c.GetWindowText(), L"");
    EXPECT_EQ(c.FindStringExact(-1, L"A"), 1);
    EXPECT_EQ(c.FindStringExact(1, L"a"), 1);
    EXPECT_EQ(c.FindStringExact(-1, L"z"), plat::CB_ERR);
    EXPECT_EQ(c.SelectString(-1, L"fi"), 0);
    EXPECT_EQ(c.GetLBText(2), L"c");
    EXPECT_EQ(c.GetLBText(3), L"");
    c.SetWindowText(L"typed");
    EXPECT_EQ(c.GetWindowText(), L"typed");
    c.ResetContent();
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_EQ(c.FindStringExact(-1, L"a"), plat::CB_ERR);
}

TEST_F(Combos, ShowDropDownSendsDropDownAndCloseUp)
{
    LogAll(40);
    list().ShowDropDown(true);
    EXPECT_TRUE(list().GetDroppedState());
    list().ShowDropDown(true);
    list().ShowDropDown(false);
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"CBN_DROPDOWN 40", L"CBN_CLOSEUP 40"}));
}

} // namespace
