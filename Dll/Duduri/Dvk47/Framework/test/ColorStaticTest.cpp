#include "Framework/Dialogs/ColorStatic.h"

#include "plat/Static.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

const plat::ColorRef kWindow = plat::GetSysColor(plat::COLOR_WINDOW);
const plat::ColorRef kFace = plat::GetSysColor(plat::COLOR_BTNFACE);
const plat::ColorRef kText = plat::GetSysColor(plat::COLOR_WINDOWTEXT);

// One static with the coloured static attached, painted as the message loop would.
struct ColouredValue
{
    explicit ColouredValue(bool enabled)
    {
        control.EnableWindow(enabled);
        colours.Attach(control);
    }
    const plat::PaintRecord& Paint()
    {
        control.Invalidate();
        control.UpdateWindow();
        return control.LastPaint();
    }

    plat::Static control{20, 0, L"12.5"};
    CColorStatic colours;
};

TEST(ColorStatic, FirstPaintOfAnEnabledControlTurnsToTheWindowColour)
{
    ColouredValue value(true);
    const plat::PaintRecord& first = value.Paint();
    EXPECT_EQ(first.brush, kWindow);
    EXPECT_EQ(first.backColor, kWindow);
    EXPECT_EQ(first.textColor, kText);
    EXPECT_EQ(first.rectangles, 1);

    // Nothing changed: only the text colour is set, the brush is kept and nothing is drawn.
    const plat::PaintRecord& again = value.Paint();
    EXPECT_EQ(again.brush, kWindow);
    EXPECT_EQ(again.textColor, kText);
    EXPECT_EQ(again.rectangles, 0);
}

TEST(ColorStatic, ControlCreatedDisabledKeepsTheFaceBrushWithoutDrawing)
{
    ColouredValue value(false);
    const plat::PaintRecord& first = value.Paint();
    EXPECT_EQ(first.brush, kFace);
    EXPECT_EQ(first.rectangles, 0);
}

TEST(ColorStatic, EnableChangesRepaintWithTheColourOfTheNewState)
{
    ColouredValue value(true);
    value.Paint();
    value.control.EnableWindow(false);
    EXPECT_TRUE(value.control.IsInvalid());
    value.control.UpdateWindow();
    EXPECT_EQ(value.control.LastPaint().brush, kFace);
    EXPECT_EQ(value.control.LastPaint().rectangles, 1);

    value.control.EnableWindow(true);
    value.control.UpdateWindow();
    EXPECT_EQ(value.control.LastPaint().brush, kWindow);
    EXPECT_EQ(value.control.LastPaint().rectangles, 1);
}

TEST(ColorStatic, NewEnabledBackgroundRenewsTheBrushAtTheNextPaint)
{
    ColouredValue value(true);
    value.Paint();
    value.colours.enabledBackground = kFace;
    const plat::PaintRecord& next = value.Paint();
    EXPECT_EQ(next.brush, kFace);
    EXPECT_EQ(next.backColor, kFace);
    EXPECT_EQ(next.rectangles, 1);
}

TEST(ColorStatic, DetachedOrDestroyedEitherSideLeavesNothingDangling)
{
    ColouredValue value(true);
    value.colours.Detach();
    EXPECT_EQ(value.control.Hook(), nullptr);
    EXPECT_EQ(value.Paint().brush, kFace); // the system's own colours again

    auto control = std::make_unique<plat::Static>(21, 0, L"");
    {
        CColorStatic colours;
        colours.Attach(*control);
    }
    EXPECT_EQ(control->Hook(), nullptr);

    CColorStatic survivor;
    survivor.Attach(*control);
    control.reset();
    survivor.Detach();
}

} // namespace
