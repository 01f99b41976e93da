#include "Framework/Strategy/StrategyInstance.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportOps.h"
#include "Framework/Reports/SlotLines.h"
#include "Framework/Reports/TextReport.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/Text.h"

#include <algorithm>

CStrategyInstance::CStrategyInstance(int32_t index, CModuleApp& app, const StrategyForm& form)
    : CConfigInstance(index, app, form.texts), form_(form)
{
}

CStrategyInstance::~CStrategyInstance()
{
    DestroyReports();
}

void CStrategyInstance::WriteEditedTable(const std::vector<uint16_t>& edited)
{
    WriteEditedTable(tableName, table, edited);
}

bool CStrategyInstance::WriteEditedTable(const std::string& name, const std::vector<uint16_t>& current,
                                         const std::vector<uint16_t>& edited)
{
    if (!(state & RunningBits()))
        return false;
    if (edited != current)
    {
        if (!WriteValueArray16(*this, name, edited))
        {
            writeFailed_ = true;
            EndAction(*this);
            return false;
        }
        state |= STATE_TABLE_WRITTEN;
        MarkWritten(name);
    }
    actionInProgress = 0;
    return true;
}

bool CStrategyInstance::ReloadHostValues()
{
    DestroyReports();
    ReadMachineName(*this);
    fullRights = HasRights(*this, 4);
    checkResult = CHECK_NOT_RECEIVED;
    userLists = ReadUserLists(*this, form_.userLists);
    const auto required =
        userLists.begin() + static_cast<ptrdiff_t>(std::min(form_.requiredUserLists, userLists.size()));
    return std::all_of(userLists.begin(), required, [](uint32_t mask) { return mask != 0; });
}

int CStrategyInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    // Only a module with map actions exports their begin.
    (void)map;
    (void)caption;
    return plat::IDCANCEL;
}

std::wstring CStrategyInstance::EditCaption()
{
    return LoadTextW(form_.editCaption) + L" " + GetMachineName(*this);
}

std::wstring CStrategyInstance::MapCaption(size_t map)
{
    return TitleOf(mapNames[map]) + L" " + GetMachineName(*this);
}

namespace
{

std::wstring JoinLines(const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += (text.empty() ? L"" : L"\n") + line;
    return text;
}

} // namespace

void CStrategyInstance::PublishFaults(const std::vector<std::wstring>& lines)
{
    SetReportGeneralText(JoinLines(lines));
}

void CStrategyInstance::PublishFaults(size_t slot, const std::vector<std::wstring>& lines)
{
    SetSlotLines(report.get(), static_cast<int>(slot), lines);
}

std::wstring CStrategyInstance::TitleOf(const std::string& name)
{
    std::string title;
    GetVariableText(*this, name, title);
    return plat::AnsiToWide(title);
}

bool CStrategyInstance::LoadConfiguration()
{
    return ReloadHostValues() && ReadConfiguration(runName);
}

bool CStrategyInstance::IsWatched(const std::string& name, int family)
{
    if (family != WATCH_TABLE)
        return CConfigInstance::IsWatched(name, family);
    return !tableName.empty() && name == tableName;
}

bool CStrategyInstance::TakeEcho(const std::string& name, int family)
{
    if (family != WATCH_TABLE)
        return CConfigInstance::TakeEcho(name, family);
    if (name != tableName || !(state & STATE_SKIP_ECHO))
        return false;
    state &= ~STATE_SKIP_ECHO;
    return true;
}

bool CStrategyInstance::ReadObject(const std::string& name, int family)
{
    if (family != WATCH_TABLE)
        return CConfigInstance::ReadObject(name, family);
    return ReadValueArray16(*this, name, table);
}

bool CStrategyInstance::FindActionTarget(int kind)
{
    if (kind != STRATEGY_MAP)
        return true;
    std::string target;
    if (!GetActionTarget(*this, actionName, target))
        return false;
    const auto found = std::find(mapNames.begin(), mapNames.end(), target);
    if (found == mapNames.end())
        return false;
    actionMap = static_cast<size_t>(found - mapNames.begin());
    return true;
}

std::wstring CStrategyInstance::RefusalTitle(int kind, uint32_t)
{
    if (kind != STRATEGY_MAP)
        return {};
    return TitleOf(mapNames[actionMap]);
}

ActionOutcome CStrategyInstance::RunAction(int kind)
{
    writeFailed_ = false;
    int result = plat::IDCANCEL;
    if (kind == STRATEGY_MAP)
        result = RunMapDialog(actionMap, MapCaption(actionMap));
    else
        result = RunEditDialog(EditCaption());
    if (writeFailed_)
        return ActionOutcome::Ended;
    return result == plat::IDOK ? ActionOutcome::Accepted : ActionOutcome::Cancelled;
}

uint32_t CStrategyInstance::RunningBit(int kind) const
{
    return kind == STRATEGY_MAP ? STATE_MAP_ACTION_RUNNING : STATE_ACTION_RUNNING;
}

uint32_t CStrategyInstance::RunningBits() const
{
    return STATE_ACTION_RUNNING | STATE_MAP_ACTION_RUNNING;
}

uint32_t CStrategyInstance::ActionBits() const
{
    return CConfigInstance::ActionBits() | STATE_TABLE_WRITTEN;
}

std::unique_ptr<CZorReportBase> CStrategyInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    (void)withSlots;
    return std::make_unique<CZorTextReport>(plat::MainWindow(), *this, caption, form_.report);
}
