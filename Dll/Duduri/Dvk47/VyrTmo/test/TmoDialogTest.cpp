#include "TmoFixture.h"

#include <plat/Record.h>
#include <plat/Shell.h>
#include <plat/Text.h>

namespace tmotest
{
namespace
{

using Words = std::vector<std::vector<uint16_t>>;

const std::vector<uint16_t> kTestMode{8, 0x8000, 0, 0};
const std::vector<uint16_t> kExit{8, 0, 0, 0};
constexpr int kInjectionC = IDC_FIRST_INJECTION + 2;
constexpr int kIgnitionB = IDC_FIRST_IGNITION + 1;

std::string Text(plat::DialogDriver& driver, int id)
{
    return plat::WideToAnsi(driver.Get()->GetDlgItemText(id));
}

// The ECU restarts in test mode: it goes away, then comes back.
void Restart(Host& host)
{
    host.SetConnection(kIndex, -1);
    host.SetConnection(kIndex, 0);
}

class TmoEcho : public TmoTest, public ::testing::WithParamInterface<Echo>
{
};

// The whole test as the ECU sees it, wherever the host's echo of each write comes.
TEST_P(TmoEcho, TestSequenceReachesTheMachineStepByStep)
{
    tmo->echo = GetParam();
    Open();
    RunTest(
        [&](plat::DialogDriver& driver)
        {
            EXPECT_TRUE(Control(driver, IDC_WAITING)->IsWindowVisible());
            EXPECT_FALSE(Control(driver, kInjectionC)->IsWindowVisible());
            Restart(host);
            EXPECT_FALSE(Control(driver, IDC_WAITING)->IsWindowVisible());
            EXPECT_FALSE(Control(driver, IDC_RUN_STOP)->IsWindowEnabled());
            driver.Click(kInjectionC);
            EXPECT_EQ(Text(driver, IDC_RUN_STOP), "RUN test injection C");
            driver.Click(IDC_RUN_STOP);
            EXPECT_EQ(Text(driver, IDC_RUN_STOP), "STOP test injection C");
            EXPECT_FALSE(Control(driver, kIgnitionB)->IsWindowEnabled());
            driver.Click(IDC_RUN_STOP);
            EXPECT_EQ(Text(driver, IDC_RUN_STOP), "RUN test injection C");
            driver.Click(kIgnitionB);
            driver.Click(IDC_RUN_STOP);
            driver.Click(IDC_RUN_STOP);
            driver.PressOk();
        });
    EXPECT_EQ(
        Written(),
        (Words{kTestMode, {8, 0xA002, 10000, 1000}, kTestMode, {8, 0xC001, 183, 1000}, kTestMode, kExit}));
    // Each step while connected, the disconnection's own send, and the exit.
    EXPECT_EQ(TransmitModes(), (std::vector<int32_t>{-1, 1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(host.user.dialogs.at(0).result, plat::IDOK);
    EXPECT_EQ(plat::WideToAnsi(host.user.dialogs.at(0).caption), "Engine commands tests execution MACHINE");
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"DEB_TMO"});
}

INSTANTIATE_TEST_SUITE_P(Echo, TmoEcho, ::testing::Values(Echo::InsideWrite, Echo::AfterExport, Echo::Never));

// Before the ECU is back in test mode only "Exit tests" ends the dialog, after a warning.
TEST_F(TmoTest, ExitWhileWaitingAsksFirstAndEscapeDoesNothing)
{
    Open();
    RunTest(
        [&](plat::DialogDriver& driver)
        {
            driver.PressEscape();
            EXPECT_TRUE(driver.Open());
            host.user.QueueAnswer(plat::IDNO);
            driver.PressOk();
            EXPECT_TRUE(driver.Open());
            EXPECT_EQ(Written(), Words{kTestMode});
            host.user.QueueAnswer(plat::IDYES);
            driver.PressOk();
        });
    EXPECT_EQ(Written(), (Words{kTestMode, kExit}));
    ASSERT_EQ(host.user.messageBoxes.size(), 2u);
    const plat::MessageBoxRequest& box = host.user.messageBoxes[0].request;
    EXPECT_EQ(box.style & plat::MB_ICONMASK, plat::MB_ICONWARNING);
    EXPECT_EQ(box.style & 0xF, plat::MB_YESNO);
    EXPECT_EQ(plat::WideToAnsi(box.text).substr(0, 39), "MACHINE\n\nIT IS NOT RECOMMENDED to leave");
}

// The second disconnection ends the test; an ECU already in test mode at the opening has had
// its first.
TEST_F(TmoTest, SecondDisconnectionEndsTheTest)
{
    struct Case
    {
        std::vector<uint16_t> table;
        std::function<void(Host&)> machine;
    };
    const Case cases[] = {
        {{0, 0, 0},
         [](Host& h)
         {
             Restart(h);
             h.SetConnection(kIndex, -1);
         }},
        {{0x8000, 0, 0}, [](Host& h) { h.SetConnection(kIndex, -1); }},
    };
    for (const Case& c : cases)
    {
        SetTable(c.table);
        host.calibset.Doc(kIndex).connection = 0;
        Open();
        RunTest(
            [&](plat::DialogDriver& driver)
            {
                c.machine(host);
                EXPECT_FALSE(driver.Open());
            });
        ASSERT_FALSE(Written().empty()) << c.table[0];
        EXPECT_EQ(Written().back(), kExit) << c.table[0];
        EXPECT_EQ(host.user.dialogs.at(0).result, plat::IDOK) << c.table[0];
        EXPECT_EQ(EndedActions(), std::vector<std::string>{"DEB_TMO"}) << c.table[0];
        tmo->Close(kIndex, "TAB_CNFTMO");
        Forget();
    }
}

// The ECU reports leaving test mode through the table: the dialog closes as accepted and writes
// nothing more; the table's check waits for the action's cancel.
TEST_F(TmoTest, TableOutOfTestModeClosesTheDialog)
{
    tmo->cancelAfterEndAction = false;
    Open();
    RunTest(
        [&](plat::DialogDriver& driver)
        {
            Restart(host);
            host.ChangeObject(kIndex, kTableName, Sized16({0x8003, 0, 0}));
            EXPECT_TRUE(driver.Open());
            host.ChangeObject(kIndex, kTableName, Sized16({0x0100, 0, 0}));
            EXPECT_FALSE(driver.Open());
        });
    EXPECT_EQ(Written(), Words{kTestMode});
    EXPECT_EQ(host.user.dialogs.at(0).result, plat::IDOK);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"DEB_TMO"});
    EXPECT_TRUE(ReportRows().empty());
    tmo->Call("RSTSETTMO", kIndex, "DEB_TMO");
    EXPECT_EQ(ReportRows(), std::vector<std::string>{"Unknown engine commands tests configuration type"});
}

TEST_F(TmoTest, FailedWriteIsReportedAndTheTestGoesOn)
{
    Open();
    RunTest(
        [&](plat::DialogDriver& driver)
        {
            Restart(host);
            driver.Click(kInjectionC);
            host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_DATA, {kTableName, true});
            driver.Click(IDC_RUN_STOP);
            EXPECT_EQ(Boxes(), std::vector<std::string>{"MACHINE\nAction canceled\nDll data error"});
            EXPECT_TRUE(driver.Open());
            driver.Click(IDC_RUN_STOP);
            driver.PressOk();
        });
    // The ECU never had the failed command: stopping it writes nothing.
    EXPECT_EQ(Written(), (Words{kTestMode, {8, 0xA002, 10000, 1000}, kExit}));
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"DEB_TMO"});
}

// A cancel while a command runs would leave the ECU firing it every second: the exit command goes
// first, then the dialog closes as cancelled.
TEST_F(TmoTest, CancelDuringTheTestStopsTheEcuTestMode)
{
    Open();
    RunTest(
        [&](plat::DialogDriver& driver)
        {
            Restart(host);
            driver.Click(kInjectionC);
            driver.Click(IDC_RUN_STOP);
            host.log.Clear();
            tmo->Call("RSTSETTMO", kIndex, "DEB_TMO");
            EXPECT_FALSE(driver.Open());
        });
    EXPECT_EQ(Written(), Words{kExit});
    EXPECT_EQ(TransmitModes(), std::vector<int32_t>{-1});
    EXPECT_EQ(host.user.dialogs.at(0).result, plat::IDCANCEL);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"DEB_TMO"});
}

// Without the echo of the opening's write the table's copy still says normal mode: the exit
// command equals it, and still goes.
TEST_F(TmoTest, ExitCommandGoesWhateverTheTableCopySays)
{
    tmo->echo = Echo::Never;
    Open();
    RunTest(
        [&](plat::DialogDriver& driver)
        {
            Restart(host);
            driver.PressOk();
        });
    EXPECT_EQ(Written(), (Words{kTestMode, kExit}));
    EXPECT_EQ(TransmitModes(), (std::vector<int32_t>{-1, 1, -1}));
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"DEB_TMO"});
}

// The warning picture fills its control from the corner and is no link.
TEST_F(TmoTest, PictureIsShownAndIsNoLink)
{
    Open();
    RunTest(
        [&](plat::DialogDriver& driver)
        {
            plat::Recorded() = {};
            driver.Idle();
            plat::Window* picture = driver.Get()->GetDlgItem(IDC_PICTURE);
            ASSERT_NE(picture, nullptr);
            const plat::Rect client = picture->GetClientRect();
            EXPECT_EQ(picture->LastPaint().pictures, std::vector<plat::Rect>{client});
            EXPECT_TRUE(driver.PointAt(IDC_PICTURE));
            EXPECT_EQ(plat::CurrentCursor(), plat::Cursor::Arrow);
            driver.Click(IDC_PICTURE);
            EXPECT_TRUE(plat::Recorded().links.empty());
            EXPECT_TRUE(plat::Recorded().beeps.empty());
            host.user.QueueAnswer(plat::IDYES);
            driver.PressOk();
        });
}

} // namespace
} // namespace tmotest
