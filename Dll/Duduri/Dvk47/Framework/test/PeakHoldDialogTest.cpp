#include "DialogModuleFixture.h"

#include "Framework/Dialogs/PeakHoldDialog.h"
#include "Framework/Dialogs/PeakHoldResources.h"

#include "plat/Constants.h"
#include "plat/DialogDriver.h"
#include "plat/Spin.h"
#include "plat/Strings.h"
#include "plat/Trackbar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{

plat::ResourceBundle PeakHoldBundle(const PeakHoldForm& form)
{
    plat::ResourceBundle bundle;
    bundle.dialogs = {PeakHoldTemplate(form)};
    bundle.strings = PeakHoldStrings(form);
    return bundle;
}

// Runs for the auxiliary outputs' form and for the engine configuration's.
class PeakHoldDialogTest : public DialogFixture, public testing::WithParamInterface<const PeakHoldForm*>
{
protected:
    PeakHoldDialogTest() : DialogFixture(PeakHoldBundle(*GetParam())), form(*GetParam()) {}

    // Opens the dialog on `settings`; the user acts with `act`, then the dialog's answer.
    int Run(const std::function<void(plat::DialogDriver&)>& act)
    {
        user.QueueDialog(act);
        CZorPeakHoldDialog peakHold(settings, nullptr, L"Peak and hold device command MACHINE", form);
        return peakHold.DoModal();
    }

    const PeakHoldForm& form;
    CPeakHoldSettings settings{2000, 1000, 300, 0, 650, 0};
};

TEST_P(PeakHoldDialogTest, OpensOnTheSettingsWithTheirTexts)
{
    Run(
        [&](plat::DialogDriver& dialog)
        {
            plat::Dialog& d = *dialog.Get();
            EXPECT_EQ(d.GetWindowText(), L"Peak and hold device command MACHINE");
            const auto& duration = *dialog.Control<plat::Trackbar>(form.duration.trackbar);
            EXPECT_EQ(duration.GetRangeMax(), 2000);
            EXPECT_EQ(duration.GetPos(), 0);
            EXPECT_EQ(duration.GetTicFreq(), 1000);
            const auto& peak = *dialog.Control<plat::Trackbar>(form.peak.trackbar);
            EXPECT_EQ(peak.GetRangeMin(), 0);
            EXPECT_EQ(peak.GetRangeMax(), 4); // 1000 / 300 rounded up
            EXPECT_EQ(peak.GetPos(), 2);      // 650 / 300 rounded down
            EXPECT_EQ(peak.GetTicFreq(), 1);
            EXPECT_EQ(d.GetDlgItemText(form.duration.value), L"No peak");
            EXPECT_EQ(d.GetDlgItemText(form.peak.value), L"600");
            EXPECT_EQ(d.GetDlgItemText(form.hold.value), L"No hold regulation");
        });
}

TEST_P(PeakHoldDialogTest, OkWithoutMovingWritesTheLevelsInWholeSteps)
{
    EXPECT_EQ(Run([](plat::DialogDriver& dialog) { dialog.PressOk(); }), plat::IDOK);
    EXPECT_EQ(settings.peakLevel, 600);
    EXPECT_EQ(settings.duration, 0);
    EXPECT_EQ(settings.holdLevel, 0);
    EXPECT_EQ(settings.maxLevel, 1000);
}

TEST_P(PeakHoldDialogTest, TopLevelPositionIsCappedAtTheMaximumLevel)
{
    EXPECT_EQ(Run(
                  [&](plat::DialogDriver& dialog)
                  {
                      dialog.MoveTrackbar(form.peak.trackbar, 4);
                      dialog.MoveTrackbar(form.hold.trackbar, 1);
                      dialog.MoveTrackbar(form.duration.trackbar, 1500);
                      EXPECT_EQ(dialog.Get()->GetDlgItemText(form.peak.value), L"1200");
                      EXPECT_EQ(dialog.Get()->GetDlgItemText(form.duration.value), L"1500");
                      dialog.PressOk();
                  }),
              plat::IDOK);
    EXPECT_EQ(settings.peakLevel, 1000);
    EXPECT_EQ(settings.holdLevel, 300);
    EXPECT_EQ(settings.duration, 1500);
}

TEST_P(PeakHoldDialogTest, SpinsStepWithinTheirBoundsAndMoveTheTrackbar)
{
    settings.duration = 1999;
    Run(
        [&](plat::DialogDriver& dialog)
        {
            plat::Dialog& d = *dialog.Get();
            dialog.ClickSpin(form.duration.spin, -1);
            EXPECT_EQ(d.GetDlgItemText(form.duration.value), L"2000");
            EXPECT_EQ(dialog.Control<plat::Trackbar>(form.duration.trackbar)->GetPos(), 2000);
            dialog.ClickSpin(form.duration.spin, -1); // at the maximum: kept
            EXPECT_EQ(d.GetDlgItemText(form.duration.value), L"2000");

            dialog.ClickSpin(form.hold.spin, 1); // at 0: kept
            EXPECT_EQ(d.GetDlgItemText(form.hold.value), L"No hold regulation");
            dialog.ClickSpin(form.hold.spin, -1);
            EXPECT_EQ(d.GetDlgItemText(form.hold.value), L"300");
            EXPECT_EQ(dialog.Control<plat::Trackbar>(form.hold.trackbar)->GetPos(), 1);

            dialog.ClickSpin(form.peak.spin, 1);
            dialog.ClickSpin(form.peak.spin, 1);
            EXPECT_EQ(d.GetDlgItemText(form.peak.value), L"No peak regulation");
            dialog.PressOk();
        });
    EXPECT_EQ(settings.duration, 2000);
    EXPECT_EQ(settings.holdLevel, 300);
    EXPECT_EQ(settings.peakLevel, 0);
}

TEST_P(PeakHoldDialogTest, CancelLeavesTheSettingsUntouched)
{
    const CPeakHoldSettings before = settings;
    EXPECT_EQ(Run(
                  [&](plat::DialogDriver& dialog)
                  {
                      dialog.MoveTrackbar(form.peak.trackbar, 4);
                      dialog.ClickSpin(form.duration.spin, -1);
                      dialog.PressCancel();
                  }),
              plat::IDCANCEL);
    EXPECT_EQ(std::memcmp(&before, &settings, sizeof settings), 0);
}

TEST_P(PeakHoldDialogTest, StepZeroClosesAtOnceWithCancel)
{
    settings.levelStep = 0;
    const CPeakHoldSettings before = settings;
    CZorPeakHoldDialog peakHold(settings, nullptr, L"P", form);
    EXPECT_EQ(peakHold.DoModal(), plat::IDCANCEL);
    EXPECT_EQ(peakHold.LevelPositions(), 0u);
    EXPECT_EQ(peakHold.PeakPosition(), 0u);
    EXPECT_EQ(std::memcmp(&before, &settings, sizeof settings), 0);
}

TEST_P(PeakHoldDialogTest, HelpShowsTheTextOfTheSettingUnderTheMouse)
{
    Run(
        [&](plat::DialogDriver& dialog)
        {
            const std::pair<int, uint32_t> cases[] = {
                {form.duration.group, form.durationHelpText}, {form.duration.spin, form.durationHelpText},
                {form.peak.trackbar, form.peakHelpText},      {form.peak.value, form.peakHelpText},
                {form.hold.label, form.holdHelpText},         {form.hold.spin, form.holdHelpText},
            };
            for (const auto& [control, text] : cases)
            {
                user.helpPopups.clear();
                ASSERT_TRUE(dialog.AskHelp(control, {120, 340})) << control;
                ASSERT_EQ(user.helpPopups.size(), 1u) << control;
                const plat::HelpPopupRequest& popup = user.helpPopups[0];
                EXPECT_EQ(popup.text, plat::LoadString(text)) << control;
                EXPECT_EQ(popup.x, 120);
                EXPECT_EQ(popup.y, 340);
                EXPECT_EQ(popup.foreground, -1);
                EXPECT_EQ(popup.marginLeft, -1);
            }
            user.helpPopups.clear();
            dialog.AskHelp(plat::IDOK, {1, 1});
            EXPECT_TRUE(user.helpPopups.empty());
        });
}

INSTANTIATE_TEST_SUITE_P(Forms, PeakHoldDialogTest, testing::Values(&CmdPeakHoldForm(), &EmgPeakHoldForm()),
                         [](const auto& info) { return info.index == 0 ? "Cmd" : "Emg"; });

TEST(PeakHoldForm, OnlyTheTemplatesControlsHaveHelp)
{
    EXPECT_EQ(HelpTextFor(CmdPeakHoldForm().help, 1086), 0u);
    EXPECT_EQ(HelpTextFor(CmdPeakHoldForm().help, 1085), 19100u);
    EXPECT_EQ(HelpTextFor(CmdPeakHoldForm().help, 1090), 19100u);
    EXPECT_EQ(HelpTextFor(CmdPeakHoldForm().help, 1091), 19101u);
    EXPECT_EQ(HelpTextFor(CmdPeakHoldForm().help, 1100), 19102u);
    EXPECT_EQ(HelpTextFor(CmdPeakHoldForm().help, 1101), 0u);
    EXPECT_EQ(HelpTextFor(EmgPeakHoldForm().help, 1121), 21000u);
    EXPECT_EQ(HelpTextFor(EmgPeakHoldForm().help, 1127), 0u);
    EXPECT_EQ(HelpTextFor(EmgPeakHoldForm().help, 1185), 21002u);
}

} // namespace
