#include "Framework/Dialogs/PictureCtrl.h"
#include "Framework/Dialogs/StaticLink.h"
#include "Framework/Dialogs/WarningPicture.h"

#include "host/ScriptedUser.h"

#include "plat/ModuleState.h"
#include "plat/Record.h"
#include "plat/Shell.h"
#include "plat/Static.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

constexpr int kLinkWithText = 30;    // the string table holds its target
constexpr int kLinkWithoutText = 31; // nothing to open
constexpr int kPicture = 40;         // a 20 x 10 picture, no text: not a link
constexpr int kPictureLink = 41;     // the same picture, with a text
constexpr int kNoPicture = 42;       // no "IMAGE" of its id

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A 20 x 10 bitmap of one colour.
std::vector<uint8_t> SmallPicture()
{
    std::vector<uint8_t> b(14 + 40 + 4 + 20 * 10, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, 14 + 40 + 4);
    Put32(b, 14, 40);
    Put32(b, 18, 20);
    Put32(b, 22, 10);
    b[26] = 1;
    b[28] = 8;
    Put32(b, 46, 1);
    return b;
}

const plat::ResourceBundle& Bundle()
{
    static const plat::ResourceBundle bundle{
        .strings = {{kLinkWithText, L"https://example.invalid/sensor-guide"},
                    {kPictureLink, L"https://example.invalid/wiring"}},
        .binaries = {{"IMAGE", kPicture, SmallPicture()}, {"IMAGE", kPictureLink, SmallPicture()}},
    };
    return bundle;
}

const plat::ColorRef kFace = plat::GetSysColor(plat::COLOR_BTNFACE);

// The module's scope and the user, and a static of the given id and size to attach a control to.
class PictureLink : public ::testing::Test
{
protected:
    PictureLink() : state(&Bundle(), nullptr), scope(state)
    {
        plat::SetUser(&user);
        plat::Recorded() = {};
    }
    ~PictureLink() override { plat::SetUser(nullptr); }

    plat::Static& Control(int id, int width = 100, int height = 24)
    {
        control = std::make_unique<plat::Static>(id, 0, L"https://example.invalid/window-text");
        control->MoveWindow({0, 0, width, height});
        return *control;
    }
    const plat::PaintRecord& Paint()
    {
        control->UpdateWindow();
        return control->LastPaint();
    }
    void Click() { control->PressLeftButton({2, 2}); }

    plat::ModuleState state;
    plat::ModuleScope scope;
    host::ScriptedUser user;
    std::unique_ptr<plat::Static> control;
};

TEST_F(PictureLink, LinkDrawsUnderlinedInBlueWithTheHandCursor)
{
    CStaticLink link;
    link.Attach(Control(kLinkWithText));
    const plat::PaintRecord& paint = Paint();
    EXPECT_TRUE(paint.underlinedFont);
    EXPECT_EQ(paint.textColor, CStaticLink::kUnvisited);
    EXPECT_TRUE(paint.transparent);
    EXPECT_EQ(paint.brush, std::nullopt);
    control->PointerOver();
    EXPECT_EQ(plat::CurrentCursor(), plat::Cursor::Hand);
}

TEST_F(PictureLink, OpenedLinkTurnsPurpleAndStaysPurple)
{
    CStaticLink link;
    link.Attach(Control(kLinkWithoutText));
    link.link = L"https://example.invalid/own-target";
    Paint();
    user.QueueLinkAnswer(true);
    Click();
    EXPECT_TRUE(control->IsInvalid());
    EXPECT_EQ(Paint().textColor, CStaticLink::kVisited);
    control->Invalidate();
    EXPECT_EQ(Paint().textColor, CStaticLink::kVisited);
    EXPECT_EQ(user.links, (std::vector<std::wstring>{L"https://example.invalid/own-target"}));
}

// A click opens only the module's own targets: the link, then the text of the control id; the
// window text is never taken for one.
TEST_F(PictureLink, ClickFallsBackToTheTextOfTheControlIdNeverToTheWindowText)
{
    CStaticLink link;
    link.Attach(Control(kLinkWithText));
    user.QueueLinkAnswer(true);
    Click();
    EXPECT_EQ(plat::Recorded().links, (std::vector<std::wstring>{L"https://example.invalid/sensor-guide"}));
    EXPECT_EQ(link.color, CStaticLink::kVisited);
    EXPECT_TRUE(plat::Recorded().beeps.empty());
}

TEST_F(PictureLink, NothingToOpenBeepsOnceThenActsAsAPlainStatic)
{
    CStaticLink link;
    link.Attach(Control(kLinkWithoutText));
    Click();
    Click();
    EXPECT_EQ(plat::Recorded().beeps, (std::vector<uint32_t>{0}));
    EXPECT_TRUE(plat::Recorded().links.empty());
    EXPECT_TRUE(link.broken);

    control->Invalidate();
    const plat::PaintRecord& paint = Paint();
    EXPECT_FALSE(paint.underlinedFont);
    EXPECT_EQ(paint.brush, kFace);
    control->PointerOver();
    EXPECT_EQ(plat::CurrentCursor(), plat::Cursor::Arrow);
}

TEST_F(PictureLink, WithoutTheHandCursorTheArrowStays)
{
    // The cursor is looked for once per library: a library that found it keeps it.
    CStaticLink link;
    link.Attach(Control(kLinkWithText));
    control->PointerOver();
    plat::SetHandCursorAvailable(false);
    plat::SetCursor(plat::Cursor::Arrow);
    control->PointerOver();
    EXPECT_EQ(plat::CurrentCursor(), plat::Cursor::Hand);
    plat::SetHandCursorAvailable(true);
}

TEST_F(PictureLink, PictureWithoutTextIsNoLink)
{
    CPictureCtrl picture;
    picture.Attach(Control(kPicture));
    const plat::PaintRecord& paint = Paint();
    EXPECT_FALSE(paint.underlinedFont);
    control->PointerOver();
    EXPECT_EQ(plat::CurrentCursor(), plat::Cursor::Arrow);
    Click();
    EXPECT_TRUE(plat::Recorded().links.empty());
    EXPECT_TRUE(plat::Recorded().beeps.empty());

    CPictureCtrl withText;
    withText.Attach(Control(kPictureLink));
    EXPECT_FALSE(withText.broken);
    user.QueueLinkAnswer(true);
    Click();
    EXPECT_EQ(plat::Recorded().links, (std::vector<std::wstring>{L"https://example.invalid/wiring"}));
}

// Where the picture is drawn and which part of the control is erased, by the control's size.
TEST_F(PictureLink, PictureIsDrawnFromTheCornerAndOnlyTheRestIsErased)
{
    struct Case
    {
        int id, width, height;
        std::vector<plat::Rect> pictures;
        std::vector<plat::Rect> erased;
    };
    const Case cases[] = {
        {kPicture, 20, 10, {{0, 0, 20, 10}}, {}},
        {kPicture, 30, 25, {{0, 0, 20, 10}}, {{0, 10, 30, 25}, {20, 0, 30, 10}}},
        {kPicture, 12, 6, {{0, 0, 12, 6}}, {}},
        {kNoPicture, 30, 25, {}, {{0, 0, 30, 25}}},
    };
    for (const Case& c : cases)
    {
        CPictureCtrl picture;
        picture.Attach(Control(c.id, c.width, c.height));
        const plat::PaintRecord& paint = Paint();
        EXPECT_EQ(paint.pictures, c.pictures) << c.width;
        EXPECT_EQ(paint.filled, c.erased) << c.width;
        EXPECT_EQ(paint.fillBrush, c.erased.empty() ? std::nullopt : std::optional(kFace));
        EXPECT_EQ(paint.brush, std::nullopt) << "a picture sends no colour message";
    }
}

TEST_F(PictureLink, FittingShrinksTheControlToASmallerPictureOnly)
{
    CPictureCtrl picture;
    picture.Attach(Control(kPicture, 300, 200));
    control->MoveWindow({7, 9, 307, 209});
    picture.FitToPicture();
    EXPECT_EQ(control->GetRect(), (plat::Rect{7, 9, 27, 19}));

    picture.Attach(Control(kPicture, 12, 30));
    picture.FitToPicture();
    EXPECT_EQ(control->GetRect(), (plat::Rect{0, 0, 12, 10}));
}

TEST(WarningPicture, IsATriangleOnWhiteOfItsSize)
{
    const plat::BinaryResource image = WarningPictureResource(1041);
    EXPECT_EQ(image.type, "IMAGE");
    EXPECT_EQ(image.id, 1041u);
    EXPECT_EQ(image.bytes.size(), 72098u);
    const auto picture = plat::DecodeBitmap(image.bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 265);
    EXPECT_EQ(picture->height, 265);
    const plat::ColorRef white = plat::Rgb(255, 255, 255);
    EXPECT_EQ(picture->PixelAt(0, 0), white);
    EXPECT_EQ(picture->PixelAt(264, 264), white);
    EXPECT_EQ(picture->PixelAt(5, 240), white);
    EXPECT_EQ(picture->PixelAt(132, 60), plat::Rgb(255, 180, 0)) << "the triangle's inside";
    EXPECT_EQ(picture->PixelAt(132, 240), plat::Rgb(0, 0, 0)) << "its border";
}

} // namespace
