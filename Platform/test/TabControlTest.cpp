#include "DialogTestSupport.h"

#include "plat/TabControl.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class Tabs : public ::testing::Test, public ShownProbe
{
protected:
    Tabs()
    {
        for (const wchar_t* text : {L"Engine", L"Phases", L"Ignition"})
            tabs().InsertItem(tabs().GetItemCount(), text);
    }
    plat::TabControl& tabs() { return Item<plat::TabControl>(70); }
};

TEST_F(Tabs, SelChangingMayRefuseBeforeSelChange)
{
    intptr_t refuse = 1;
    std::vector<int> selectionWhenAsked;
    dialog.React(plat::TCN_SELCHANGING, 70,
                 [&](plat::Notification&)
                 {
                     selectionWhenAsked.push_back(tabs().GetCurSel());
                     return refuse;
                 });
    dialog.React(plat::TCN_SELCHANGE, 70);
    EXPECT_EQ(tabs().GetCurSel(), 0);
    EXPECT_FALSE(Driver().SelectTab(70, 2));
    EXPECT_EQ(tabs().GetCurSel(), 0);
    refuse = 0;
    EXPECT_TRUE(Driver().SelectTab(70, 2));
    EXPECT_EQ(tabs().GetCurSel(), 2);
    EXPECT_FALSE(Driver().SelectTab(70, 2));
    EXPECT_EQ(dialog.log,
              (std::vector<std::wstring>{L"TCN_SELCHANGING 70", L"TCN_SELCHANGING 70", L"TCN_SELCHANGE 70"}));
    EXPECT_EQ(selectionWhenAsked, (std::vector<int>{0, 0}));
}

TEST_F(Tabs, RightClickHitTestsTheMessagePosition)
{
    std::vector<int> hits;
    dialog.React(plat::NM_RCLICK, 70,
                 [&](plat::Notification&)
                 {
                     hits.push_back(tabs().HitTest(tabs().ScreenToClient(plat::GetCursorPos())));
                     return 0;
                 });
    Driver().RightClickTab(70, 1);
    Driver().RightClickTab(70, -1);
    EXPECT_EQ(hits, (std::vector<int>{1, -1}));
}

TEST_F(Tabs, ProgramCallsKeepTheSelectionOnItsTab)
{
    EXPECT_EQ(tabs().SetCurSel(1), 0);
    EXPECT_EQ(tabs().InsertItem(0, L"First"), 0);
    EXPECT_EQ(tabs().GetCurSel(), 2);
    EXPECT_EQ(tabs().GetItemText(2), L"Phases");
    EXPECT_TRUE(tabs().DeleteItem(2));
    EXPECT_EQ(tabs().GetCurSel(), -1);
    EXPECT_EQ(tabs().SetCurSel(9), -1);
    EXPECT_TRUE(dialog.log.empty());
}

} // namespace
