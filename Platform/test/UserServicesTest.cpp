#include "plat/Constants.h"
#include "plat/Help.h"
#include "plat/MessageBox.h"
#include "plat/Record.h"
#include "plat/Shell.h"
#include "plat/User.h"

#include <gtest/gtest.h>

namespace
{

using namespace plat;

struct FakeUser : User
{
    int answer = IDOK;
    bool linkOpens = false;
    std::vector<HelpPopupRequest> popups;
    std::vector<std::wstring> links;
    int beeps = 0;

    int AnswerMessageBox(const MessageBoxRequest&) override { return answer; }
    void ActOnModal(Dialog&) override {}
    void SeeHelpPopup(const HelpPopupRequest& request) override { popups.push_back(request); }
    uint32_t PickMenuEntry(const PopupMenuRequest&) override { return 0; }
    bool AnswerOpenLink(const std::wstring& link) override
    {
        links.push_back(link);
        return linkOpens;
    }
    void HearBeep() override { ++beeps; }
};

class UserServices : public testing::Test
{
protected:
    void SetUp() override { Recorded() = {}; }
    void TearDown() override { SetUser(nullptr); }
    FakeUser user;
};

TEST_F(UserServices, WithoutAUserAMessageBoxAnswersItsDefaultButton)
{
    struct Case
    {
        uint32_t style;
        int expected;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowMessageBox(nullptr, L"text", L"", c.style), c.expected) << c.style;
    EXPECT_EQ(Recorded().messageBoxes.size(), std::size(cases));
}

TEST_F(UserServices, TheUserAnswersAMessageBoxAndEveryBoxIsRecorded)
{
    SetUser(&user);
    user.answer = IDNO;
    EXPECT_EQ(ShowMessageBox(nullptr, L"Machine\nReset?", L"VYRCMD", MB_YESNO | MB_ICONQUESTION), IDNO);
    // A button the box does not have cannot be pressed: the default button answers.
    user.answer = IDOK;
    EXPECT_EQ(ShowMessageBox(nullptr, L"Machine\nReset?", L"VYRCMD", MB_YESNO | MB_ICONQUESTION), IDYES);

    ASSERT_EQ(Recorded().messageBoxes.size(), 2u);
    EXPECT_EQ(Recorded().messageBoxes[0].text, L"Machine\nReset?");
    EXPECT_EQ(Recorded().messageBoxes[0].caption, L"VYRCMD");
    EXPECT_EQ(Recorded().messageBoxes[0].style & MB_ICONMASK, MB_ICONQUESTION);
}

TEST_F(UserServices, HelpPopupKeepsTextPositionAndDefaults)
{
    SetUser(&user);
    HelpPopupRequest popup;
    popup.text = L"Choose the sensor °C";
    popup.x = 120;
    popup.y = 45;
    EXPECT_TRUE(DisplayHelp(nullptr, HH_DISPLAY_TEXT_POPUP, popup));
    EXPECT_FALSE(DisplayHelp(nullptr, 0, popup));

    ASSERT_EQ(user.popups.size(), 1u);
    const HelpPopupRequest& seen = user.popups[0];
    EXPECT_EQ(seen.text, L"Choose the sensor °C");
    EXPECT_EQ(seen.x, 120);
    EXPECT_EQ(seen.y, 45);
    EXPECT_EQ(seen.foreground, -1);
    EXPECT_EQ(seen.background, -1);
    EXPECT_EQ(seen.marginLeft + seen.marginTop + seen.marginRight + seen.marginBottom, -4);
    EXPECT_TRUE(seen.font.empty());
    EXPECT_EQ(Recorded().helpPopups.size(), 1u);
}

TEST_F(UserServices, LinksOpenOnlyWhenTheUserSaysSoAndNeverWhenEmpty)
{
    EXPECT_FALSE(OpenLink(L"https://example.invalid/sensor"));
    SetUser(&user);
    EXPECT_FALSE(OpenLink(L"https://example.invalid/sensor"));
    user.linkOpens = true;
    EXPECT_TRUE(OpenLink(L"https://example.invalid/sensor"));
    EXPECT_FALSE(OpenLink(L""));
    EXPECT_EQ(user.links.size(), 2u);
    EXPECT_EQ(Recorded().links.size(), 3u);
}

TEST_F(UserServices, BeepsReachTheUserAndTheRecord)
{
    Beep();
    SetUser(&user);
    Beep(0x30);
    EXPECT_EQ(user.beeps, 1);
    EXPECT_EQ(Recorded().beeps, (std::vector<uint32_t>{0, 0x30}));
}

TEST_F(UserServices, HandCursorCanBeMadeUnavailable)
{
    EXPECT_TRUE(LoadHandCursor());
    SetHandCursorAvailable(false);
    EXPECT_FALSE(LoadHandCursor());
    SetHandCursorAvailable(true);
}

} // namespace
