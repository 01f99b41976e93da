#include "GeaInstance.h"

#include "GeaControls.h"
#include "GeaMapDialog.h"
#include "GeaSettingDialog.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

StrategyForm Form()
{
    StrategyForm form;
    form.texts.notReceived = IDS_NOT_RECEIVED;
    form.texts.formatUnknown = IDS_FORMAT_UNKNOWN;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.editCaption = IDS_SETTING_CAPTION;
    return form;
}

// The highest access level answers of the full sheet and of the full variable lists.
constexpr uint32_t FULL_SHEET_LEVEL = 5;

} // namespace

CGeaInstance::CGeaInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form())
{
    actionMap = static_cast<size_t>(-1);
}

CGeaInstance::~CGeaInstance() = default;

bool CGeaInstance::ReloadHostValues()
{
    const bool listsRead = CStrategyInstance::ReloadHostValues();
    fullSheetRights = HasRights(*this, FULL_SHEET_LEVEL);
    return listsRead;
}

int CGeaInstance::RunEditDialog(const std::wstring& caption)
{
    CGeaSettingDialog dialog(plat::MainWindow(), *this, caption, table);
    settingDialog = &dialog;
    const int result = RunModal(dialog);
    settingDialog = nullptr;
    return result;
}

int CGeaInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    CZorCalMapDialog dialog(plat::MainWindow(), *this, caption, map, table);
    return RunModal(dialog);
}

// The refusals carry no title line.
std::wstring CGeaInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    return {};
}

// The map action works on the map the host names as its target, or, when the host names none it
// knows, on the one after the action name's first "_".
bool CGeaInstance::FindActionTarget(int kind)
{
    if (kind != STRATEGY_MAP)
        return true;
    std::string target;
    if (!FindActionObject(*this, actionName, target))
        return false;
    const auto found = std::find(mapNames.begin(), mapNames.end(), target);
    if (found == mapNames.end())
        return false;
    actionMap = static_cast<size_t>(found - mapNames.begin());
    return true;
}

// The setting opens on any table the host holds, except one of unknown layout without the full
// sheet (only the full sheet configures it anew); the map action needs a valid configuration.
uint32_t CGeaInstance::DataRefusal(int kind)
{
    if (kind == STRATEGY_MAP)
    {
        if (checkResult == CHECK_NOT_RECEIVED)
            return IDS_NOT_RECEIVED;
        return checkResult == CHECK_OK ? 0u : uint32_t{IDS_FORMAT_UNKNOWN};
    }
    if (!KnownToHost())
        return IDS_NOT_RECEIVED;
    return checkResult == CHECK_FORMAT_UNKNOWN && !fullSheetRights ? uint32_t{IDS_MAJOR_ERROR} : 0u;
}

bool CGeaInstance::IsWatched(const std::string& name, int family)
{
    switch (family)
    {
    case WATCH_INPUTS:
        return !inputsTableName.empty() && name == inputsTableName;
    case WATCH_COMMANDS:
        return !commandTableName.empty() && name == commandTableName;
    default:
        return CStrategyInstance::IsWatched(name, family);
    }
}

// The echo of the module's own repair write reads the table again, unchecked.
bool CGeaInstance::TakeEcho(const std::string& name, int family)
{
    if (!CStrategyInstance::TakeEcho(name, family))
        return false;
    ReadValueArray16(*this, name, table);
    return true;
}

bool CGeaInstance::ReadObject(const std::string& name, int family)
{
    switch (family)
    {
    case WATCH_INPUTS:
        if (!ReadValueArray16(*this, name, inputsTable))
            return false;
        DeriveInputClasses();
        return true;
    case WATCH_COMMANDS:
        if (!ReadValueArray16(*this, name, commandTable))
            return false;
        DetectMotorisedThrottle();
        return true;
    default:
        return CStrategyInstance::ReadObject(name, family);
    }
}

// While a dialog is open, a change of the inputs or commands only updates what is derived from
// them; a change of the gearbox table is checked when the action is cancelled.
bool CGeaInstance::DefersCheck(const std::string& name, int family)
{
    (void)name;
    return family != WATCH_INPUTS && family != WATCH_COMMANDS;
}
