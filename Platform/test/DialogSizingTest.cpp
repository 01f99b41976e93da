#include "DialogTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

// A tall dialog keeps its width and scrolls its contents, as the tabbed editor does.
class TallDialog : public ProbeDialog
{
public:
    int contentHeight = 0;
    int scrolled = 0;

protected:
    void OnGetMinMaxInfo(plat::MinMaxInfo& info) override { info.maxTrackSize.y = contentHeight; }
    void OnSizing(int edge, plat::Rect& r) override
    {
        if (edge == plat::WMSZ_RIGHT)
            r.right = r.left + GetRect().Width();
    }
    void OnSize(int, int height) override { SetScrollInfo(0, contentHeight - 1, height, GetScrollPos()); }
    void OnVScroll(int code, int) override
    {
        if (code != plat::SB_LINEDOWN)
            return;
        SetScrollInfo(0, ScrollMax(), ScrollPage(), GetScrollPos() + 10);
        ScrollWindow(0, -10);
        scrolled += 10;
    }
};

TEST(DialogSizing, LimitsAndAdjustmentsShapeTheNewSizeAndScrollMovesTheContents)
{
    ModuleFixture module;
    TallDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    dialog.EnableWindow(true);
    dialog.contentHeight = 300;
    plat::DialogDriver driver(dialog);
    const plat::Rect start = dialog.GetRect();
    EXPECT_TRUE(driver.Resize(plat::WMSZ_RIGHT, {start.left, start.top, start.right + 50, start.top + 400}));
    EXPECT_EQ(dialog.GetRect().Width(), start.Width());
    EXPECT_EQ(dialog.GetRect().Height(), 300);
    EXPECT_EQ(dialog.ScrollPage(), 300);

    const int top = dialog.GetDlgItem(1)->GetRect().top;
    EXPECT_TRUE(driver.ScrollVertically(plat::SB_LINEDOWN));
    EXPECT_EQ(dialog.GetScrollPos(), 10);
    EXPECT_EQ(dialog.GetDlgItem(1)->GetRect().top, top - 10);
    dialog.DestroyWindow();
}

} // namespace
