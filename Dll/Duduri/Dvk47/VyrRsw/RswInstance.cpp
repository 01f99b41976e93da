#include "RswInstance.h"

#include "RswControls.h"
#include "RswDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/Bits.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

namespace
{

constexpr size_t CONFIG_WORDS = 4;
// The measurement input type of a switch calculated from a host variable.
constexpr uint32_t CALCULATED_SWITCH = 0x2000;
constexpr uint16_t FIRST_TYPED_CHANNEL = 0x100;

StrategyForm Form()
{
    StrategyForm form;
    form.texts.notReceived = IDS_NOT_RECEIVED;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.userLists = 0;
    form.requiredUserLists = 0;
    return form;
}

} // namespace

CRswInstance::CRswInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

// Neither the user lists nor the access level: the levels are the only setting.
bool CRswInstance::ReloadHostValues()
{
    DestroyReports();
    ReadMachineName(*this);
    checkResult = CHECK_NOT_RECEIVED;
    return true;
}

bool CRswInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    std::vector<uint32_t> config;
    std::string switchName;
    if (!ReadValueArray32(*this, name, config) || config.size() != CONFIG_WORDS ||
        !GetVariableNameById(*this, static_cast<int32_t>(config[1]), tableName) ||
        !ReadValueArray16(*this, tableName, table) ||
        !GetVariableNameById(*this, static_cast<int32_t>(config[3]), switchName) ||
        !GetVariableNameById(*this, static_cast<int32_t>(config[2]), inputsTableName) ||
        !ReadValueArray16(*this, inputsTableName, inputsTable))
    {
        FreeTables();
        return false;
    }
    switchId = static_cast<int32_t>(config[3]);
    checkResult = CHECK_NOT_RECEIVED;
    FindSwitchInput();
    return true;
}

void CRswInstance::FreeTables()
{
    table.clear();
    inputsTable.clear();
    tableName.clear();
    inputsTableName.clear();
    switchFound = false;
    measuredId = -1;
    measuredName.clear();
}

// The switch is the first record of its identifier; only a calculated switch
// names the variable its levels are values of.
void CRswInstance::FindSwitchInput()
{
    switchFound = false;
    measuredId = -1;
    measuredName.clear();
    const MeasurementInputTable inputs(inputsTable);
    if (GetVariableClassStrict(*this, inputsTableName) != 1 || !inputs.HoldsRecords())
        return;
    const std::optional<MeasurementInput> record = inputs.Find(static_cast<uint32_t>(switchId));
    if (!record || record->channel < FIRST_TYPED_CHANNEL ||
        !(TypeClassMask(record->channel) & CALCULATED_SWITCH))
        return;
    measuredId = static_cast<int32_t>(record->variableId);
    switchFound = GetVariableNameById(*this, measuredId, measuredName);
}

void CRswInstance::CheckHomogeneity()
{
    std::vector<std::wstring> lines;
    if (!switchFound)
    {
        checkResult = CHECK_NOT_RECEIVED;
        if (HasVariable(*this, tableName))
            SetErrorMark(*this, tableName, 0);
    }
    // A table of class 0 has not come from the machine: the last verdict stands.
    else if (GetVariableClassStrict(*this, tableName) != 0)
    {
        lines = TableFaults();
    }
    if (checkResult == CHECK_ERRORS || checkResult == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, tableName, 1, true);
    PublishFaults(lines);
}

// A range the host cannot give confirms no level: the levels count as out of
// range.
std::vector<std::wstring> CRswInstance::TableFaults()
{
    if (!CheckTableLength(table, SWITCH_TABLE_BYTES))
    {
        checkResult = CHECK_FORMAT_UNKNOWN;
        return {LoadTextW(IDS_TABLE_FORMAT_UNKNOWN)};
    }
    const std::vector<uint16_t> levels = table;
    LevelRange range;
    if (!GetValueRange(*this, measuredName, range.minimum, range.maximum) ||
        !InRange(LevelValue(levels[ON_LEVEL], range), range) ||
        !InRange(LevelValue(levels[OFF_LEVEL], range), range))
    {
        checkResult = CHECK_ERRORS;
        return {LoadTextW(IDS_LEVEL_OUT_OF_RANGE)};
    }
    checkResult = CHECK_OK;
    SetErrorMark(*this, tableName, 0);
    return {};
}

bool CRswInstance::IsWatched(const std::string& name, int family)
{
    if (family == WATCH_INPUTS)
        return !inputsTableName.empty() && name == inputsTableName;
    return CStrategyInstance::IsWatched(name, family);
}

bool CRswInstance::ReadObject(const std::string& name, int family)
{
    if (family != WATCH_INPUTS)
        return CStrategyInstance::ReadObject(name, family);
    if (!ReadValueArray16(*this, name, inputsTable))
        return false;
    FindSwitchInput();
    return true;
}

// A table the machine has sent opens the setting whatever its check said;
// without the switch's variable there are no levels to tune.
bool CRswInstance::FindActionTarget(int kind)
{
    (void)kind;
    if (switchFound && GetVariableClassStrict(*this, tableName) != 0)
        return true;
    Message(IDS_NOT_RECEIVED, MB_ERROR);
    return false;
}

int32_t CRswInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    return CHECK_OK;
}

// Without the variable's range the trackbars would have none: the setting does
// not open.
int CRswInstance::RunEditDialog(const std::wstring& caption)
{
    LevelRange range;
    if (!GetValueRange(*this, measuredName, range.minimum, range.maximum))
        return plat::IDCANCEL;
    CZorCalRswDialog dialog(plat::MainWindow(), *this, caption, table, range);
    return RunModal(dialog);
}
