// The two actions: the limiter configuration dialog and the map scale input dialog of one of
// the four limiter maps, driven by a scripted user.

#include "LimFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace limtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::wstring> ComboEntries(plat::DialogDriver& driver, int id)
{
    std::vector<std::wstring> entries;
    auto* combo = driver.Control<plat::ComboBox>(id);
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        entries.push_back(combo->GetLBText(i));
    return entries;
}

class LimDialog : public LimTest
{
protected:
    void SetTarget(uint32_t allowed, uint16_t target)
    {
        SetAllowed(allowed);
        std::vector<uint16_t> body = LimBody();
        body[8] = target;
        SetTable(body);
    }
};

TEST_F(LimDialog, TheTargetComboOffersTheAllowedTargetsAndOkWritesTheChoice)
{
    struct Case
    {
        const char* what;
        uint32_t allowed;
        uint16_t target;
        std::vector<std::wstring> entries;
        std::wstring selected;
        uint16_t written;
    };
    const std::vector<Case> cases{
        {"injection only, ignition in the table", 1, 2, {L"INJECTION"}, L"INJECTION", 1},
        {"both, no target: ignition", 3, 0, {L"INJECTION", L"IGNITION", L"INJECT+IGNIT"}, L"IGNITION", 2},
        {"ignition only", 2, 3, {L"IGNITION"}, L"IGNITION", 2},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetTarget(c.allowed, c.target);
        Open(index);
        std::vector<std::wstring> entries;
        std::wstring selected, caption;
        Answer(
            [&](plat::DialogDriver& driver)
            {
                entries = ComboEntries(driver, IDC_TARGET);
                selected = driver.Control<plat::ComboBox>(IDC_TARGET)->GetWindowText();
                caption = driver.Get()->GetWindowText();
            });
        lim->Call("DEBSETLIM", index, "ACT_LIM");
        EXPECT_EQ(entries, c.entries) << c.what;
        EXPECT_EQ(selected, c.selected) << c.what;
        EXPECT_EQ(caption, L"RPM limiter configuration MACHINE") << c.what;
        EXPECT_EQ(Table()[9], c.written) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT_LIM")) << c.what;
        ++index;
    }
}

TEST_F(LimDialog, EditedValuesAreWrittenAndTooLargeOnesRefusedWithTheDialogOpen)
{
    Open();
    std::vector<std::string> refusals;
    bool openAfterRefusal = false;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            driver.Type(IDC_LAUNCH_LIMIT, L"70000");
            driver.Click(plat::IDOK);
            openAfterRefusal = driver.Alive();
            for (const auto& box : host.user.messageBoxes)
                refusals.push_back(plat::WideToAnsi(box.request.text));
            driver.Type(IDC_LAUNCH_LIMIT, L"4500");
            driver.Type(IDC_HYSTERESIS, L"65535");
        });
    lim->Call("DEBSETLIM", 9, "ACT_LIM");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_THAT(refusals, ElementsAre("Enter an integer between 0 and 65535."));
    std::vector<uint16_t> expected = Sized16(LimBody());
    expected[11] = 4500;
    expected[16] = 65535;
    EXPECT_EQ(Table(), expected);
    EXPECT_EQ(Writes(), 1u);
}

TEST_F(LimDialog, OkWithoutChangeWritesNothingAndEndsTheAction)
{
    host.calibset.Doc(9).connection = 1;
    Open();
    Answer({});
    lim->Call("DEBSETLIM", 9, "ACT_LIM");
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_LIM"));
}

TEST_F(LimDialog, HelpShowsTheTextOfTheControlsGroupAndNothingForOk)
{
    Open();
    std::vector<std::wstring> texts;
    size_t afterOk = 0;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            driver.AskHelp(IDC_LAUNCH_LIMIT);
            driver.AskHelp(IDC_HYSTERESIS_GROUP);
            driver.AskHelp(plat::IDOK);
            afterOk = host.user.helpPopups.size();
            for (const auto& popup : host.user.helpPopups)
                texts.push_back(popup.text);
            const std::wstring note = driver.Control<plat::Window>(IDC_NOTE)->GetWindowText();
            EXPECT_EQ(note.rfind(L"The cylinders cutoff configuration map is a separated one.", 0), 0u);
        },
        plat::IDCANCEL);
    lim->Call("DEBSETLIM", 9, "ACT_LIM");
    EXPECT_EQ(afterOk, 2u);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind(L"The launch limiter is used to limit engine power", 0), 0u);
    EXPECT_EQ(texts[1].rfind(L"Hysteresis is the engine speed decrease", 0), 0u);
}

TEST_F(LimDialog, TheCutoffMapOffersOnlyItsHorizontalInput)
{
    host.calibset.actionTargets["ACT_MAP"] = "MAP_LIMCUT";
    Open();
    bool verticalEnabled = true;
    std::wstring caption;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            verticalEnabled = driver.Control<plat::ComboBox>(IDC_MAP_VERTICAL)->IsWindowEnabled();
            caption = driver.Get()->GetWindowText();
            ASSERT_TRUE(driver.PickComboText(IDC_MAP_HORIZONTAL, L"Gear position"));
        });
    lim->Call("DEBMAPLIM", 9, "ACT_MAP");
    EXPECT_FALSE(verticalEnabled);
    EXPECT_EQ(caption, L"Title of MAP_LIMCUT MACHINE");
    std::vector<uint16_t> expected = Sized16(LimBody());
    expected[17] = kGear & 0xFFFF;
    expected[18] = kGear >> 16;
    EXPECT_EQ(Table(), expected);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP"));
}

TEST_F(LimDialog, AMapActionOnNoLimiterMapEndsWithoutADialog)
{
    host.calibset.actionTargets["ACT_MAP"] = "LIM_STATE";
    Open();
    lim->Call("DEBMAPLIM", 9, "ACT_MAP");
    EXPECT_THAT(host.user.dialogs, IsEmpty());
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP"));
}

TEST_F(LimDialog, TheMapActionsCancelClosesItsDialog)
{
    host.calibset.actionTargets["ACT_MAP"] = "MAP_LIMSLI";
    Open();
    lim->cancelAfterEndAction = false;
    bool closed = false;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            driver.PickComboText(IDC_MAP_VERTICAL, L"Gear position");
            lim->Call("RSTMAPLIM", 9, "ACT_MAP");
            closed = !driver.Alive() || !driver.Open();
        },
        0);
    lim->Call("DEBMAPLIM", 9, "ACT_MAP");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP"));
    // The action is over: a new one may begin.
    Forget();
    Answer({}, plat::IDCANCEL);
    lim->Call("DEBSETLIM", 9, "ACT_LIM");
    EXPECT_EQ(host.user.dialogs.size(), 1u);
}

} // namespace
} // namespace limtest
