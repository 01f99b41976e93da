#include "TmoInstance.h"

#include "StringIds.h"
#include "TestCommand.h"
#include "TestValue.h"
#include "TmoControls.h"
#include "TmoDialog.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

namespace
{

constexpr size_t DESCRIPTOR_WORDS = 3;

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.userLists = 1;
    form.requiredUserLists = 1;
    form.editCaption = IDS_TEST_CAPTION;
    return form;
}

} // namespace

CTmoInstance::CTmoInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

// The test map is read once to prove it can be; the test reads it again when it begins. A name
// that does not resolve fails the load rather than leave an earlier load's name in use.
bool CTmoInstance::ReadConfiguration(const std::string& name)
{
    std::vector<uint32_t> descriptor;
    std::vector<uint16_t> map;
    if (!ReadValueArray32(*this, name, descriptor) || descriptor.size() != DESCRIPTOR_WORDS ||
        !GetVariableNameById(*this, static_cast<int32_t>(descriptor[1]), tableName) ||
        !GetVariableNameById(*this, static_cast<int32_t>(descriptor[2]), testMapName) ||
        !ReadValueArray16(*this, tableName, table) || !ReadValueArray16(*this, testMapName, map))
        return false;
    checkResult = CHECK_NOT_RECEIVED;
    return true;
}

// A table the machine has not sent (class 0) leaves the last verdict standing.
void CTmoInstance::CheckHomogeneity()
{
    if (GetVariableClassStrict(*this, tableName) == 0)
    {
        PublishFaults({});
        return;
    }
    const std::wstring fault = TableFault();
    if (checkResult == CHECK_OK)
        SetErrorMark(*this, tableName, 0);
    else
        SetErrorMark(*this, tableName, 1, true);
    PublishFaults(fault.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{fault});
}

// The channel byte names channels 0 and 1 only, as the table's check has always had it.
std::wstring CTmoInstance::TableFault()
{
    const std::vector<uint16_t> words = table;
    if (words.size() != TEST_TABLE_WORDS || (words[0] & ~1u) != TEST_TABLE_BYTES)
    {
        checkResult = CHECK_FORMAT_UNKNOWN;
        return LoadTextW(IDS_TABLE_FORMAT_UNKNOWN);
    }
    checkResult = CHECK_ERRORS;
    const uint16_t command = words[1];
    if (command & TEST_RESERVED_BITS)
        return LoadTextW(IDS_TABLE_TYPE_UNKNOWN);
    if ((command & TEST_IGNITION) && (command & TEST_INJECTION))
        return LoadTextW(IDS_TABLE_ERROR);
    if ((command & TEST_CHANNEL_BITS) > 1)
        return LoadTextW(IDS_TABLE_ERROR);
    checkResult = CHECK_OK;
    return {};
}

// The begun test needs a machine to talk to.
bool CTmoInstance::FindActionTarget(int kind)
{
    (void)kind;
    return CheckConnection(*this);
}

uint32_t CTmoInstance::DataRefusal(int kind)
{
    (void)kind;
    testValue = InterpolateTestValue();
    if (checkResult == CHECK_NOT_RECEIVED || testValue == 0)
        return texts().notReceived;
    if (checkResult == CHECK_FORMAT_UNKNOWN || testValue == -1)
        return texts().formatUnknown;
    return 0;
}

int32_t CTmoInstance::InterpolateTestValue()
{
    if (GetVariableClassStrict(*this, testMapName) == 0)
        return 0;
    std::vector<uint16_t> map;
    int32_t voltage = 0;
    if (!ReadValueArray16(*this, testMapName, map) || !CheckMapTable(map) ||
        !ReadValueInt(*this, "ALIM_TENSION_0", voltage))
        return -1;
    return TestValueFromMap(map, voltage);
}

int CTmoInstance::RunEditDialog(const std::wstring& caption)
{
    lastWritten = table;
    CZorCalTmoDialog dialog(plat::MainWindow(), *this, caption, table, testValue);
    editDialog = &dialog;
    const int result = RunModal(dialog);
    editDialog = nullptr;
    return result;
}

void CTmoInstance::WriteTestCommand(const std::vector<uint16_t>& words)
{
    if (!(state & STATE_ACTION_RUNNING) || (state & STATE_TABLE_WRITTEN) || words == lastWritten)
        return;
    SendCommand(words);
}

void CTmoInstance::SendCommand(const std::vector<uint16_t>& words)
{
    if (!WriteValueArray16(*this, tableName, words))
        return;
    lastWritten = words;
    if (MachineConnected())
        TransmitVariable(*this, tableName);
}

// The exit command goes whatever the copy of the table says: a copy that has not caught up with
// the last write could equal it and leave the ECU in test mode.
void CTmoInstance::WriteFinalCommand(const std::vector<uint16_t>& words)
{
    if (WriteEditedTable(tableName, {}, words))
        lastWritten = words;
}

// A test left running would keep firing every second: the ECU is told to leave test mode before
// the dialog goes.
void CTmoInstance::CancelAction(const std::string& name)
{
    const bool testing = editDialog && (state & STATE_ACTION_RUNNING) && name == actionName;
    CStrategyInstance::CancelAction(name);
    if (testing)
        SendCommand(EXIT_COMMAND);
}

// The ECU reports leaving test mode through the table: the open dialog ends as accepted.
bool CTmoInstance::ReadObject(const std::string& name, int family)
{
    if (!CStrategyInstance::ReadObject(name, family))
        return false;
    if (family == WATCH_TABLE && actionInProgress && editDialog && LeftTestMode(table))
        editDialog->EndDialog(plat::IDOK);
    return true;
}

bool CTmoInstance::TakesChangeAtOnce(const std::string& name, int family) const
{
    (void)name;
    return family == WATCH_TABLE && editDialog && (state & STATE_ACTION_RUNNING);
}

void CTmoInstance::OnMachineConnected(const std::string& name)
{
    (void)name;
    if ((state & STATE_LOADED) && IsMachine() && editDialog)
        editDialog->EnterTestMode();
}

void CTmoInstance::OnMachineDisconnected(const std::string& name)
{
    (void)name;
    if (!(state & STATE_LOADED) || !IsMachine())
        return;
    SendOnDisconnection(*this, tableName);
    if (editDialog)
        editDialog->OnMachineDisconnected();
}
