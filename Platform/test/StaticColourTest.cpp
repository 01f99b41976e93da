#include "DialogTestSupport.h"

#include "plat/Shell.h"
#include "plat/Static.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

// A hook that colours the background by the enabled state and repaints on enable, as the
// coloured static does.
class EnabledColourHook : public plat::WindowHook
{
public:
    explicit EnabledColourHook(plat::Window& w) : window(w) {}
    std::optional<plat::ColorRef> OnCtlColor(plat::PaintContext& dc) override
    {
        scopes.push_back(plat::CurrentModuleState());
        const plat::ColorRef back =
            plat::GetSysColor(window.IsWindowEnabled() ? plat::COLOR_WINDOW : plat::COLOR_BTNFACE);
        dc.SetTextColor(plat::GetSysColor(plat::COLOR_WINDOWTEXT));
        dc.SetBkColor(back);
        dc.Rectangle(window.GetClientRect());
        return back;
    }
    void OnEnable(bool) override { window.Invalidate(true); }

    plat::Window& window;
    std::vector<plat::ModuleState*> scopes;
};

class StaticColours : public ::testing::Test, public ShownProbe
{
};

TEST_F(StaticColours, WithoutHookAStaticTakesTheSystemColours)
{
    auto& value = Item<plat::Static>(20);
    value.Invalidate();
    plat::RunIdle();
    EXPECT_EQ(value.LastPaint().textColor, plat::GetSysColor(plat::COLOR_WINDOWTEXT));
    EXPECT_EQ(value.LastPaint().brush, plat::GetSysColor(plat::COLOR_BTNFACE));
}

TEST_F(StaticColours, AttachedHookChoosesTheColoursAtEveryPaintInItsModule)
{
    auto& value = Item<plat::Static>(20);
    EnabledColourHook hook(value);
    value.Attach(&hook);
    plat::ModuleState elsewhere(nullptr, nullptr);
    plat::ModuleScope other(elsewhere);
    plat::RunIdle();
    EXPECT_EQ(value.LastPaint().brush, plat::GetSysColor(plat::COLOR_WINDOW));
    const int paints = value.PaintCount();

    value.EnableWindow(false);
    plat::RunIdle();
    EXPECT_EQ(value.PaintCount(), paints + 1);
    EXPECT_EQ(value.LastPaint().brush, plat::GetSysColor(plat::COLOR_BTNFACE));
    EXPECT_EQ(value.LastPaint().rectangles, 1);
    plat::RunIdle();
    EXPECT_EQ(value.PaintCount(), paints + 1);
    ASSERT_FALSE(hook.scopes.empty());
    for (plat::ModuleState* scope : hook.scopes)
        EXPECT_EQ(scope, &State());
    value.Detach();
}

// A link-like hook: a hand cursor over it and a click it takes itself.
class LinkHook : public plat::WindowHook
{
public:
    bool OnSetCursor() override
    {
        plat::SetCursor(plat::Cursor::Hand);
        return true;
    }
    bool OnLButtonDown(plat::Point) override { return ++clicks, true; }
    int clicks = 0;
};

TEST_F(StaticColours, AHookedStaticTakesThePointerAndTheClick)
{
    LinkHook hook;
    Item<plat::Static>(20).Attach(&hook);
    EXPECT_TRUE(Driver().PointAt(20));
    EXPECT_EQ(plat::CurrentCursor(), plat::Cursor::Hand);
    EXPECT_TRUE(Driver().Click(20));
    EXPECT_EQ(hook.clicks, 1);
    Item<plat::Static>(20).Detach();
    EXPECT_TRUE(Driver().PointAt(20));
    EXPECT_EQ(plat::CurrentCursor(), plat::Cursor::Arrow);
}

} // namespace
