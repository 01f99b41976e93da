#include "DialogTestSupport.h"

#include "plat/ListView.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class ListViews : public ::testing::Test, public ShownProbe
{
protected:
    ListViews()
    {
        list().InsertColumn(0, L"Name", plat::LVCFMT_LEFT, 100);
        list().InsertColumn(1, L"Value", plat::LVCFMT_LEFT, 50);
        for (int i = 0; i < 20; ++i)
        {
            list().InsertItem(i, L"row" + std::to_wstring(i));
            list().SetItemText(i, 1, std::to_wstring(i * 10));
        }
    }
    plat::ListView& list() { return Item<plat::ListView>(50); }
};

TEST_F(ListViews, RowsHoldTextsDataAndSurviveDeletion)
{
    plat::ListView& l = list();
    EXPECT_TRUE(l.SetItemData(3, 33));
    EXPECT_FALSE(l.SetItemText(3, 2, L"no such column"));
    EXPECT_FALSE(l.SetItemText(20, 0, L"no such row"));
    EXPECT_EQ(l.GetItemText(3, 1), L"30");
    EXPECT_EQ(l.GetItemText(99, 0), L"");
    EXPECT_TRUE(l.DeleteItem(2));
    EXPECT_EQ(l.GetItemData(2), 33u);
    EXPECT_EQ(l.GetItemCount(), 19);
    EXPECT_FALSE(l.DeleteItem(19));
    EXPECT_EQ(l.InsertItem(50, L"last"), 19);
    EXPECT_TRUE(l.DeleteAllItems());
    EXPECT_EQ(l.GetItemCount(), 0);
}

TEST_F(ListViews, ClickSelectsOneRowThenSendsTheClickWithItsCell)
{
    list().ModifyStyle(0, plat::LVS_SINGLESEL);
    std::vector<std::tuple<int, uint32_t, uint32_t>> changes;
    dialog.React(plat::LVN_ITEMCHANGED, 50,
                 [&](plat::Notification& n)
                 {
                     changes.emplace_back(n.item, n.oldState, n.newState);
                     return 0;
                 });
    dialog.React(plat::NM_SETFOCUS, 50);
    std::pair<int, int> clicked;
    dialog.React(plat::NM_CLICK, 50,
                 [&](plat::Notification& n)
                 {
                     clicked = {n.item, n.subItem};
                     return 0;
                 });
    const uint32_t both = plat::LVIS_SELECTED | plat::LVIS_FOCUSED;
    EXPECT_TRUE(Driver().ClickListCell(50, 2, 1));
    EXPECT_TRUE(Driver().ClickListCell(50, 4, 0));
    EXPECT_EQ(dialog.log,
              (std::vector<std::wstring>{L"NM_SETFOCUS 50", L"LVN_ITEMCHANGED 50", L"NM_CLICK 50",
                                         L"LVN_ITEMCHANGED 50", L"LVN_ITEMCHANGED 50", L"NM_CLICK 50"}));
    using Change = std::tuple<int, uint32_t, uint32_t>;
    EXPECT_EQ(changes, (std::vector<Change>{{2, 0u, both}, {2, both, 0u}, {4, 0u, both}}));
    EXPECT_EQ(clicked, std::make_pair(4, 0));
    EXPECT_EQ(list().GetSelectedCount(), 1);
    EXPECT_EQ(list().GetNextSelected(-1), 4);
}

TEST_F(ListViews, CtrlClickAddsRowsInAMultipleSelectionList)
{
    Driver().ClickListCell(50, 1);
    Driver().CtrlClickListRow(50, 4);
    EXPECT_EQ(list().GetSelectedCount(), 2);
    EXPECT_EQ(list().GetNextSelected(1), 4);
    EXPECT_EQ(list().GetItemState(1, plat::LVIS_FOCUSED), 0u);
}

TEST_F(ListViews, TheMessagePositionHitsTheClickedCell)
{
    std::pair<int, int> hit;
    plat::Rect cell;
    dialog.React(plat::NM_CLICK, 50,
                 [&](plat::Notification&)
                 {
                     plat::LvHitTest info;
                     info.point = list().ScreenToClient(plat::GetMessagePos());
                     list().SubItemHitTest(info);
                     hit = {info.item, info.subItem};
                     list().GetSubItemRect(info.item, info.subItem, plat::LVIR_LABEL, cell);
                     return 0;
                 });
    list().EnsureVisible(15, false);
    const int top = list().GetTopIndex();
    EXPECT_GT(top, 0);
    Driver().ClickListCell(50, 15, 1);
    EXPECT_EQ(hit, std::make_pair(15, 1));
    const int y = plat::ListView::kHeaderHeight + (15 - top) * plat::ListView::kRowHeight;
    EXPECT_EQ(cell, (plat::Rect{100, y, 150, y + plat::ListView::kRowHeight}));
    EXPECT_LE(15, top + list().GetCountPerPage() - 1);
}

TEST_F(ListViews, CustomDrawLetsTheDialogColourOneColumn)
{
    const plat::ColorRef red = plat::Rgb(255, 0, 0);
    dialog.React(plat::NM_CUSTOMDRAW, 50,
                 [&](plat::Notification& n) -> intptr_t
                 {
                     if (n.drawStage == plat::CDDS_PREPAINT)
                         return plat::CDRF_NOTIFYITEMDRAW;
                     if (n.drawStage == plat::CDDS_ITEMPREPAINT)
                         return n.itemState != plat::CDIS_SELECTED && n.item % 2 == 0
                                    ? plat::CDRF_NOTIFYSUBITEMDRAW
                                    : 0;
                     if (n.subItem == 1)
                         n.textColor = red;
                     return plat::CDRF_NEWFONT;
                 });
    list().Invalidate();
    plat::RunIdle();
    EXPECT_EQ(list().CellTextColor(2, 1), red);
    EXPECT_EQ(list().CellTextColor(2, 0), plat::GetSysColor(plat::COLOR_WINDOWTEXT));
    EXPECT_EQ(list().CellTextColor(3, 1), plat::GetSysColor(plat::COLOR_WINDOWTEXT));
}

TEST_F(ListViews, ScrollEndsWithEndScrollAndAnImmediateRepaintIsCounted)
{
    int paintsAtEnd = -1;
    dialog.React(plat::LVN_ENDSCROLL, 50,
                 [&](plat::Notification&)
                 {
                     list().Invalidate(true);
                     list().UpdateWindow();
                     paintsAtEnd = list().PaintCount();
                     return 0;
                 });
    plat::RunIdle();
    const int before = list().PaintCount();
    EXPECT_TRUE(Driver().ScrollList(50, 3));
    EXPECT_EQ(list().GetTopIndex(), 3);
    EXPECT_EQ(paintsAtEnd, before + 1);
    dialog.log.clear();
    Driver().ScrollList(50, -10);
    Driver().ScrollList(50, -1);
    EXPECT_EQ(dialog.log, std::vector<std::wstring>{L"LVN_ENDSCROLL 50"});
}

// A dialog that drags rows as the calculation order dialog does: capture on begin-drag, the
// pointer's row on each move, release on button up, Escape cancelling.
class DragDialog : public ProbeDialog
{
public:
    DragDialog()
    {
        React(
            plat::LVN_BEGINDRAG, 50,
            [this](plat::Notification&)
            {
                SetCapture();
                return 0;
            });
    }
    std::vector<int> rowsUnderPointer;
    bool cancelledDrag = false;

protected:
    void OnMouseMove(plat::Point client) override
    {
        if (GetCapture() != this)
            return;
        auto& list = Item<plat::ListView>(50);
        const plat::Point inList = list.ScreenToClient(ClientToScreen(client));
        rowsUnderPointer.push_back(list.HitTest({0, inList.y}));
    }
    void OnLButtonUp(plat::Point) override
    {
        Log(0, 0);
        ReleaseCapture();
    }
    void OnCancel() override
    {
        if (GetCapture() == this)
        {
            cancelledDrag = true;
            ReleaseCapture();
            return;
        }
        Dialog::OnCancel();
    }
};

TEST(ListViewDrag, MovesFollowTheCaptureAndEscapeCancelsTheDrag)
{
    ModuleFixture module;
    DragDialog dialog;
    int result = 0;
    module.user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            plat::DialogDriver driver(d);
            auto& list = dialog.Item<plat::ListView>(50);
            list.InsertColumn(0, L"Module", plat::LVCFMT_LEFT, 300);
            for (int i = 0; i < 6; ++i)
                list.InsertItem(i, L"r" + std::to_wstring(i));
            EXPECT_TRUE(driver.DragRows(50, 1, 3));
            EXPECT_EQ(dialog.rowsUnderPointer, std::vector<int>{3});
            EXPECT_EQ(plat::Window::GetCapture(), nullptr);
            EXPECT_EQ(list.GetNextSelected(-1), 1);

            EXPECT_TRUE(driver.BeginDragRow(50, 4));
            EXPECT_TRUE(driver.PressEscape());
            EXPECT_TRUE(dialog.cancelledDrag);
            EXPECT_TRUE(driver.Open());
            EXPECT_TRUE(driver.PressEscape());
        });
    result = dialog.DoModal();
    EXPECT_EQ(result, plat::IDCANCEL);
}

} // namespace
