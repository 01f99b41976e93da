#include "EditDialogFixture.h"

#include "CalAffDialog.h"

#include <plat/Constants.h>
#include <plat/Edit.h>

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace
{

constexpr int kTypeCombos[] = {IDC_ON_OFF_TYPES, IDC_PWM_TYPES, IDC_ANGULAR_TYPES, IDC_SYNCHRONOUS_TYPES};

const std::wstring kNotUsed = L"Command not used";
const std::wstring kThrottleSync = L"Motorised throttle twin positive synchronous output (bank 1)";
const std::wstring kThrottleAsync = L"Motorised throttle twin positive asynchronous output (bank 1)";
const std::wstring kValueError = L"MACHINE\nValue edition error.\nPlease, repeat again.";

std::vector<uint16_t> FullRecord(uint16_t code, uint16_t mode, std::vector<uint16_t> inputs,
                                 uint16_t parameter, uint16_t duration, uint16_t peak, uint16_t hold)
{
    std::vector<uint16_t> record{40, 4, 7, 9, 11, 13, code, mode};
    record.insert(record.end(), inputs.begin(), inputs.end());
    record.insert(record.end(), {parameter, duration, peak, hold});
    return record;
}

const std::vector<uint16_t> kNoInputs{0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};

class OutputDialogTest : public DialogTest
{
protected:
    // Two outputs paired as twins, both allowing every code.
    void BuildTwins(uint16_t firstCode, uint16_t secondCode, uint16_t secondParameter = 0)
    {
        OutputSpec first{firstCode};
        first.allowed = kTwinCodes;
        first.twin = 1;
        OutputSpec second{secondCode, 0, secondParameter};
        second.allowed = kTwinCodes;
        second.twin = 0;
        Build({first, second});
        host.calibset.At(TableName(0)).value = FullRecord(firstCode, 0, kNoInputs, 0, 0, 0, 0);
        host.calibset.At(TableName(1)).value = FullRecord(secondCode, 0, kNoInputs, secondParameter, 0, 0, 0);
        WatchRecords(2);
    }
};

} // namespace

TEST_F(OutputDialogTest, CodeNotAllowedOpensUnusedWithItsWordsReset)
{
    Build({OutputSpec{}});
    host.calibset.At(TableName(0)).value =
        FullRecord(0x2800, 0x8001, {5, 6, 7, 8, 9, 10, 11, 12}, 100, 1, 2, 3);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            for (int combo : kTypeCombos)
                EXPECT_EQ(SelectedText(dialog, combo), kNotUsed) << combo;
            EXPECT_FALSE(Shown(dialog, IDC_PARAMETER));
            EXPECT_FALSE(Shown(dialog, IDC_INVERSION));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_NOTE).rfind(L"This command is not used by the ECU", 0), 0u);
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0)), FullRecord(0x0001, 0, kNoInputs, 0, 0, 0, 0));
}

TEST_F(OutputDialogTest, PickInOneComboResetsTheOthers)
{
    Build({OutputSpec{0x2000, 0x8000, 100}});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(SelectedText(dialog, IDC_PWM_TYPES), L"Programmable");
            EXPECT_TRUE(Shown(dialog, IDC_PARAMETER));
            ASSERT_TRUE(driver.PickComboText(IDC_ON_OFF_TYPES, L"Fixed state"));
            EXPECT_EQ(SelectedText(dialog, IDC_ON_OFF_TYPES), L"Fixed state");
            for (int combo : {IDC_PWM_TYPES, IDC_ANGULAR_TYPES, IDC_SYNCHRONOUS_TYPES})
                EXPECT_EQ(SelectedText(dialog, combo), kNotUsed) << combo;
            EXPECT_FALSE(Shown(dialog, IDC_PARAMETER));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_INVERSION), L"Output state to Ground");
            ASSERT_TRUE(driver.PickComboEntry(IDC_SYNCHRONOUS_TYPES, 1));
            EXPECT_EQ(SelectedText(dialog, IDC_ON_OFF_TYPES), kNotUsed);
            EXPECT_EQ(dialog.GetDlgItemText(IDC_PARAMETER_LABEL),
                      L"Pulses # for 720\u00B0 engine cycle (1 - 8)");
            ASSERT_TRUE(driver.PickComboText(IDC_ON_OFF_TYPES, L"Fixed state"));
            ASSERT_TRUE(driver.Click(IDC_INVERSION));
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    // Fixed state to ground; push-pull stays chosen, and the parameter of an ON/OFF code is 0.
    EXPECT_EQ(Words16(TableName(0)), FullRecord(0x1000, 0x8001, kNoInputs, 0, 0, 0, 0));
}

TEST_F(OutputDialogTest, ComboClosedWithoutAPickKeepsTheCode)
{
    Build({OutputSpec{0x2000, 0x8000, 100}});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            ASSERT_TRUE(driver.CloseComboWithoutPick(IDC_ON_OFF_TYPES));
            EXPECT_EQ(SelectedText(dialog, IDC_ON_OFF_TYPES), kNotUsed);
            EXPECT_EQ(SelectedText(dialog, IDC_PWM_TYPES), L"Programmable");
            EXPECT_TRUE(Shown(dialog, IDC_PARAMETER));
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0))[vyrcmd::REC_CODE], 0x2000);
    EXPECT_EQ(Words16(TableName(0))[vyrcmd::REC_PARAMETER], 100);
}

TEST_F(OutputDialogTest, ParameterOutsideItsBoundsKeepsTheDialogOpen)
{
    Build({OutputSpec{0x2000, 0x8000, 100}});
    Open(kIndex);
    QueueStep(
        [this](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.GetDlgItemText(IDC_PARAMETER_LABEL), L"PWM frequency (10 - 10000)");
            EXPECT_EQ(dialog.GetDlgItemText(IDC_PARAMETER), L"100");
            for (const wchar_t* refused : {L"5", L"10001", L"70000"})
            {
                host.user.messageBoxes.clear();
                ASSERT_TRUE(driver.Type(IDC_PARAMETER, refused));
                driver.PressOk();
                EXPECT_TRUE(driver.Open()) << refused;
                ASSERT_EQ(Messages(), std::vector<std::wstring>{kValueError}) << refused;
                EXPECT_EQ(host::IconName(host.user.messageBoxes[0].request.style), "error");
                EXPECT_EQ(plat::Window::GetFocus(), dialog.GetDlgItem(IDC_PARAMETER));
            }
            ASSERT_TRUE(driver.Type(IDC_PARAMETER, L"10000"));
            driver.PressOk();
            EXPECT_FALSE(driver.Open());
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0))[16], 10000);
}

// Bounds from the user values may pass what the record's word can hold.
TEST_F(OutputDialogTest, ParameterMustFitItsWord)
{
    host.calibset.userValues["MAX_CMDPREL"] = 100000;
    Build({OutputSpec{0x2000, 0x8000, 100}});
    Open(kIndex);
    QueueStep(
        [this](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.GetDlgItemText(IDC_PARAMETER_LABEL), L"PWM frequency (10 - 100000)");
            ASSERT_TRUE(driver.Type(IDC_PARAMETER, L"70000"));
            driver.PressOk();
            EXPECT_EQ(Messages(), std::vector<std::wstring>{kValueError});
            ASSERT_TRUE(driver.Type(IDC_PARAMETER, L"65535"));
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0))[16], 65535);
}

TEST_F(OutputDialogTest, TwinFamiliesAreNotOfferedWhileTheTwinIsFaulty)
{
    BuildTwins(0x1000, 0x2000, 5); // the twin's parameter is out of its bounds
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_THAT(ViewCombo(dialog, IDC_ON_OFF_TYPES).entries,
                        ElementsAre(kNotUsed, L"Fixed state", L"Programmable", L"Fuel pump FISA"));
            EXPECT_THAT(ViewCombo(dialog, IDC_PWM_TYPES).entries, Not(Contains(kThrottleSync)));
            EXPECT_THAT(ViewCombo(dialog, IDC_ANGULAR_TYPES).entries,
                        ElementsAre(kNotUsed, L"Programmable", L"Revcounter"));
            EXPECT_THAT(ViewCombo(dialog, IDC_SYNCHRONOUS_TYPES).entries,
                        ElementsAre(kNotUsed, L"Programmable"));
            driver.PressCancel();
        });
    BeginEdit(DescriptionName(0));
    ASSERT_EQ(host.user.messageBoxes.size(), 1u);
    EXPECT_EQ(Messages()[0],
              L"MACHINE\nThe configuration of the paired twin command is in error or has not been "
              L"received.\nThe twin commands configurations cannot be selected until the paired "
              L"command configuration is corrected.");
    EXPECT_EQ(host::IconName(host.user.messageBoxes[0].request.style), "warning");
    EXPECT_EQ(RecordWrites(), 0u);
}

TEST_F(OutputDialogTest, TwinMasterOfAFaultyTwinOpensUnused)
{
    BuildTwins(0x2800, 0x2000, 5);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(SelectedText(dialog, IDC_PWM_TYPES), kNotUsed);
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(
        Messages()[0].rfind(L"MACHINE\nThis output was configured as a twin command positive output", 0), 0u);
    EXPECT_EQ(Words16(TableName(0))[6], 0x0001);
    EXPECT_EQ(Words16(TableName(1))[6], 0x2000); // a faulty twin is never written
}

TEST_F(OutputDialogTest, PartnerEntryPairsTheTwinAndMasterEntryFreesIt)
{
    BuildTwins(0x0001, 0x0001);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            const int master = IndexOf(dialog, IDC_PWM_TYPES, kThrottleSync);
            ASSERT_GT(master, 0);
            EXPECT_EQ(IndexOf(dialog, IDC_PWM_TYPES, kThrottleAsync), master + 1);
            ASSERT_TRUE(driver.PickComboEntry(IDC_PWM_TYPES, master + 1));
            EXPECT_TRUE(Checked(dialog, IDC_PUSH_PULL));
            EXPECT_FALSE(dialog.GetDlgItem(IDC_PUSH_PULL)->IsWindowEnabled()); // the throttle needs push-pull
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0)), FullRecord(0x2808, 0x8000, kNoInputs, 10, 0, 0, 0));
    EXPECT_EQ(Words16(TableName(1)), FullRecord(0x280C, 0x8000, kNoInputs, 10, 0, 0, 0));

    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(SelectedText(dialog, IDC_PWM_TYPES), kThrottleAsync);
            ASSERT_TRUE(driver.PickComboText(IDC_PWM_TYPES, kThrottleSync));
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0))[6], 0x2808);
    EXPECT_EQ(Words16(TableName(1)), FullRecord(0x0001, 0, kNoInputs, 0, 0, 0, 0));
}

// A master whose partner may be "Command not used" keeps its entry while its twin is free.
TEST_F(OutputDialogTest, MasterWithAFreeTwinOpensOnItsEntry)
{
    BuildTwins(0x2800, 0x0001);
    host.calibset.At(TableName(0)).value = FullRecord(0x2800, 0, kNoInputs, 100, 0, 0, 0);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(SelectedText(dialog, IDC_PWM_TYPES), L"Programmable twin positive output");
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(RecordWrites(), 0u);
}

// A negative twin code whose master is missing shows no entry: OK stores what the combos show,
// never a pair the user did not pick.
TEST_F(OutputDialogTest, NegativeCodeWithoutItsMasterOpensUnused)
{
    BuildTwins(0x280C, 0x0001);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            for (int combo : kTypeCombos)
                EXPECT_EQ(SelectedText(dialog, combo), kNotUsed) << combo;
            EXPECT_TRUE(ViewCombo(dialog, IDC_PWM_TYPES).enabled);
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0))[6], 0x0001);
    EXPECT_EQ(Words16(TableName(1)), FullRecord(0x0001, 0, kNoInputs, 0, 0, 0, 0));
}

TEST_F(OutputDialogTest, NegativeOutputOfATwinShowsItsPartOnly)
{
    BuildTwins(0x0001, 0x0001);
    host.calibset.At(TableName(0)).value = FullRecord(0x2808, 0x8000, kNoInputs, 10, 0, 0, 0);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            const ComboView pwm = ViewCombo(dialog, IDC_PWM_TYPES);
            EXPECT_THAT(pwm.entries,
                        ElementsAre(L"Motorised throttle twin negative synchronous output (bank 1)"));
            EXPECT_FALSE(pwm.enabled);
            EXPECT_THAT(ViewCombo(dialog, IDC_ON_OFF_TYPES).entries, ElementsAre(kNotUsed));
            EXPECT_FALSE(Shown(dialog, IDC_PARAMETER));
            EXPECT_FALSE(dialog.GetDlgItem(IDC_PUSH_PULL)->IsWindowEnabled());
            EXPECT_EQ(dialog.GetDlgItemText(IDC_NOTE).rfind(
                          L"This command is the negative part of a twin command", 0),
                      0u);
            driver.PressOk();
        });
    BeginEdit(DescriptionName(1));
    EXPECT_EQ(RecordWrites(), 0u);
}

TEST_F(OutputDialogTest, PeakAndHoldLevelsOpenOnTheirStep)
{
    Build({OutputSpec{}});
    host.calibset.At(TableName(0)).value = FullRecord(0x1001, 0x4000, kNoInputs, 0, 50, 150, 150);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_TRUE(Checked(dialog, IDC_PEAK_HOLD));
            EXPECT_TRUE(dialog.GetDlgItem(IDC_PEAK_HOLD_TUNING)->IsWindowEnabled());
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_EQ(Words16(TableName(0)), FullRecord(0x1001, 0x4000, kNoInputs, 0, 50, 200, 200));
}

TEST_F(OutputDialogTest, PeakAndHoldTuningWritesItsLevels)
{
    Build({OutputSpec{}});
    host.calibset.At(TableName(0)).value = FullRecord(0x1001, 0x4000, kNoInputs, 0, 50, 200, 300);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog&, plat::DialogDriver& driver)
        {
            ASSERT_TRUE(driver.Click(IDC_PEAK_HOLD_TUNING));
            driver.PressOk();
        });
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.GetWindowText(), L"Peak and hold device command MACHINE");
            ASSERT_TRUE(driver.MoveTrackbar(1089, 0)); // no peak
            ASSERT_TRUE(driver.MoveTrackbar(1099, 0)); // no hold regulation
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    // With neither peak nor hold the command is an ON-OFF one: the mode is dropped.
    EXPECT_EQ(Words16(TableName(0)), FullRecord(0x1001, 0, kNoInputs, 0, 0, 0, 0));
}

TEST_F(OutputDialogTest, HelpFollowsTheControlAndTheOutput)
{
    OutputSpec noModes{0x2000, 0, 100};
    noModes.modes = 0;
    Build({noModes});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog&, plat::DialogDriver& driver)
        {
            for (int id :
                 {IDC_PWM_TYPES, IDC_PARAMETER, IDC_INVERSION, IDC_PUSH_PULL, IDC_PEAK_HOLD, IDC_NOTE})
                driver.AskHelp(id, {30, 40});
            driver.PressCancel();
        });
    BeginEdit(DescriptionName(0));
    const auto& popups = host.user.helpPopups;
    ASSERT_EQ(popups.size(), 3u); // no push-pull and no peak and hold on this output, no help on the note
    EXPECT_EQ(popups[0].text.rfind(L"Select the command type", 0), 0u);
    EXPECT_EQ(popups[1].text.rfind(L"For a PWM command", 0), 0u);
    EXPECT_EQ(popups[2].text.rfind(L"Check to invert the command output signal", 0), 0u);
    EXPECT_EQ(popups[0].x, 30);
    EXPECT_EQ(popups[0].y, 40);
}

// Push-pull fixed by the output, peak and hold left to the user.
TEST_F(OutputDialogTest, ModeChecksFollowTheOutputAndTheCode)
{
    OutputSpec fixedPushPull{0x2000, 0, 100};
    fixedPushPull.modes = 0x4800;
    Build({fixedPushPull});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            const auto enabled = [&dialog](int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); };
            EXPECT_TRUE(Checked(dialog, IDC_PUSH_PULL));
            EXPECT_FALSE(enabled(IDC_PUSH_PULL));
            EXPECT_FALSE(Checked(dialog, IDC_PEAK_HOLD));
            EXPECT_TRUE(enabled(IDC_PEAK_HOLD));
            EXPECT_FALSE(enabled(IDC_PEAK_HOLD_TUNING));

            ASSERT_TRUE(driver.PickComboEntry(IDC_PWM_TYPES, 0));
            EXPECT_TRUE(Checked(dialog, IDC_PUSH_PULL));
            EXPECT_FALSE(Checked(dialog, IDC_PEAK_HOLD));
            EXPECT_FALSE(enabled(IDC_PEAK_HOLD));

            ASSERT_TRUE(driver.PickComboText(IDC_PWM_TYPES, L"Programmable"));
            ASSERT_TRUE(driver.Click(IDC_PEAK_HOLD));
            EXPECT_TRUE(enabled(IDC_PEAK_HOLD_TUNING));
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    // The first map's inputs stay as stored: the code uses that map.
    EXPECT_EQ(Words16(TableName(0)),
              FullRecord(0x2000, 0x4800, {0, 0, 0, 0, 0, 0xFFFF, 0, 0xFFFF}, 100, 0, 0, 0));
}

// The negative part of an asynchronous pair runs at its master's frequency.
TEST_F(OutputDialogTest, NegativePartTakesItsMasterParameter)
{
    BuildTwins(0x2808, 0x280C, 150);
    host.calibset.At(TableName(0)).value = FullRecord(0x2808, 0x8000, kNoInputs, 200, 0, 0, 0);
    host.calibset.At(TableName(1)).value = FullRecord(0x280C, 0x8000, kNoInputs, 150, 0, 0, 0);
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_THAT(ViewCombo(dialog, IDC_PWM_TYPES).entries,
                        ElementsAre(L"Motorised throttle twin negative asynchronous output (bank 1)"));
            EXPECT_TRUE(Checked(dialog, IDC_PUSH_PULL)); // the master's push-pull
            driver.PressOk();
        });
    BeginEdit(DescriptionName(1));
    EXPECT_EQ(Words16(TableName(1)), FullRecord(0x280C, 0x8000, kNoInputs, 200, 0, 0, 0));
    EXPECT_EQ(Words16(TableName(0)), FullRecord(0x2808, 0x8000, kNoInputs, 200, 0, 0, 0));
}

// An output named as its own twin has no twin to pair with: its twin master code is not offered
// and is not kept behind a "Command not used" display.
TEST_F(OutputDialogTest, OutputTwinnedWithItselfOffersNoTwinCodes)
{
    OutputSpec self{0x2800, 0, 100};
    self.allowed = kTwinCodes;
    self.twin = 0;
    Build({self});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(SelectedText(dialog, IDC_PWM_TYPES), kNotUsed);
            EXPECT_THAT(ViewCombo(dialog, IDC_PWM_TYPES).entries,
                        Not(Contains(L"Programmable twin positive output")));
            driver.PressOk();
        });
    BeginEdit(DescriptionName(0));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Words16(TableName(0)), FullRecord(0x0001, 0, kNoInputs, 0, 0, 0, 0));
}

TEST_F(OutputDialogTest, HelpOnModesNeedsTheirCapabilities)
{
    Build({OutputSpec{0x1000, 0, 0}}); // push-pull and peak and hold may be chosen
    Open(kIndex);
    QueueStep(
        [](plat::Dialog&, plat::DialogDriver& driver)
        {
            for (int id : {IDC_ANGULAR_TYPES_LABEL, IDC_PEAK_HOLD, IDC_INVERSION, IDC_PUSH_PULL})
                EXPECT_TRUE(driver.AskHelp(id, {5, 6})) << id;
            driver.PressCancel();
        });
    BeginEdit(DescriptionName(0));
    const auto& popups = host.user.helpPopups;
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_EQ(popups[0].text.rfind(L"Select the command type", 0), 0u);
    EXPECT_EQ(popups[1].text.rfind(L"In Peak and Hold mode", 0), 0u);
    EXPECT_EQ(popups[2].text.rfind(L"Check to set the output state to the ground", 0), 0u);
    EXPECT_EQ(popups[3].text.rfind(L"In Push-Pull mode", 0), 0u);
}
