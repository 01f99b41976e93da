#include "TmoDialog.h"

#include "StringIds.h"
#include "TestCommand.h"
#include "TmoControls.h"
#include "TmoInstance.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/Constants.h"
#include "plat/MessageBox.h"
#include "plat/Notifications.h"

CZorCalTmoDialog::CZorCalTmoDialog(plat::Window* parent, CTmoInstance& inst, std::wstring text,
                                   const std::vector<uint16_t>& testTable, int32_t value)
    : plat::Dialog(IDD_TEST, parent), instance(inst), caption(std::move(text)), testValue(value),
      commandWords(testTable.size() == TEST_TABLE_WORDS ? testTable : EXIT_COMMAND)
{
    for (int radio = IDC_FIRST_INJECTION; radio <= IDC_LAST_CHANNEL; ++radio)
        Map(plat::BN_CLICKED, radio, &CZorCalTmoDialog::OnChannel);
    Map(plat::BN_CLICKED, IDC_RUN_STOP, &CZorCalTmoDialog::OnRunStop);
}

CZorCalTmoDialog::~CZorCalTmoDialog()
{
    picture.Detach();
}

bool CZorCalTmoDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption);
    picture.link.clear();
    if (plat::Window* control = GetDlgItem(IDC_PICTURE))
    {
        picture.Attach(*control);
        picture.FitToPicture();
    }
    SetDlgItemText(IDC_WARNING, LoadTextW(IDS_WARNING));
    SetDlgItemText(IDC_NOTE, LoadTextW(IDS_USE_NOTE));
    for (int radio = IDC_FIRST_INJECTION; radio <= IDC_LAST_CHANNEL; ++radio)
        CheckDlgButton(radio, 0);
    if (commandWords[1] & TEST_MODE)
    {
        EnterTestMode();
        disconnectSeen = true;
    }
    SetCommand(TEST_MODE, 0, 0);
    return true;
}

void CZorCalTmoDialog::EnterTestMode()
{
    reconfigured = true;
    if (plat::Window* waiting = GetDlgItem(IDC_WAITING))
        waiting->ShowWindow(false);
    Item<plat::Button>(IDC_RUN_STOP).ShowWindow(true);
    for (int radio = IDC_FIRST_INJECTION; radio <= IDC_LAST_CHANNEL; ++radio)
        Item<plat::Button>(radio).ShowWindow(true);
    EnableChannels(true);
}

CZorCalTmoDialog::Channel CZorCalTmoDialog::ChannelOf(int radio) const
{
    if (radio < IDC_FIRST_IGNITION)
    {
        const int n = radio - IDC_FIRST_INJECTION;
        return {static_cast<uint16_t>(TEST_INJECTION + n), INJECTION_TIME,
                IDS_RUN_INJECTION + static_cast<uint32_t>(n), IDS_STOP_INJECTION + static_cast<uint32_t>(n)};
    }
    const int n = radio - IDC_FIRST_IGNITION;
    return {static_cast<uint16_t>(TEST_IGNITION + n), testValue, IDS_RUN_IGNITION + static_cast<uint32_t>(n),
            IDS_STOP_IGNITION + static_cast<uint32_t>(n)};
}

// Choosing a channel writes nothing: the run button does.
void CZorCalTmoDialog::OnChannel(plat::Notification& n)
{
    chosen = ChannelOf(n.id);
    plat::Button& run = Item<plat::Button>(IDC_RUN_STOP);
    run.SetWindowText(LoadTextW(chosen.runText));
    run.EnableWindow(true);
}

void CZorCalTmoDialog::OnRunStop()
{
    plat::Button& button = Item<plat::Button>(IDC_RUN_STOP);
    running = !running;
    if (running)
    {
        button.SetWindowText(LoadTextW(chosen.stopText));
        EnableChannels(false);
        SetCommand(static_cast<uint16_t>(chosen.code | TEST_MODE), static_cast<uint16_t>(chosen.value),
                   COMMAND_PERIOD);
        return;
    }
    button.SetWindowText(LoadTextW(chosen.runText));
    EnableChannels(true);
    SetCommand(TEST_MODE, 0, 0);
}

void CZorCalTmoDialog::EnableChannels(bool enable)
{
    for (int radio = IDC_FIRST_INJECTION; radio <= IDC_LAST_CHANNEL; ++radio)
        Item<plat::Button>(radio).EnableWindow(enable);
}

void CZorCalTmoDialog::SetCommand(uint16_t command, uint16_t value, uint16_t period)
{
    commandWords[1] = command;
    commandWords[2] = value;
    commandWords[3] = period;
    instance.WriteTestCommand(commandWords);
}

// Leaving before the ECU came back in test mode leaves it unable to start normally until it is
// switched on twice: the user confirms.
void CZorCalTmoDialog::OnOK()
{
    if (!reconfigured && ShowMachineMessage(instance, L"\n" + LoadTextW(IDS_EXIT_WHILE_WAITING),
                                            plat::MB_YESNO | plat::MB_ICONWARNING) == plat::IDNO)
        return;
    Finish();
}

void CZorCalTmoDialog::OnMachineDisconnected()
{
    if (disconnectSeen)
    {
        Finish();
        return;
    }
    disconnectSeen = true;
}

void CZorCalTmoDialog::Finish()
{
    commandWords[1] = 0;
    commandWords[2] = 0;
    commandWords[3] = 0;
    instance.WriteFinalCommand(commandWords);
    EndDialog(plat::IDOK);
}
