#include "Framework/Can/CanInstance.h"

#include "Framework/Can/CanBusTypeDialog.h"
#include "Framework/Can/CanEditorDialog.h"
#include "Framework/Can/CanTexts.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportTitles.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

// The report's list; its template is the profile's.
constexpr int REPORT_LIST = 1001;

// One slot a frame, as many as the table holds; the general text empties them.
ReportForm CanReportForm(const CanProfile& profile)
{
    ReportForm form{profile.reportTemplate, REPORT_LIST};
    form.generalClearsSlots = true;
    form.growingSlots = true;
    return form;
}

StrategyForm Form(const CanProfile& profile)
{
    StrategyForm form;
    form.texts.notReceived = IDS_CAN_NOT_RECEIVED;
    form.report = CanReportForm(profile);
    // The bus's own user lists are read by the instance.
    form.userLists = 0;
    form.requiredUserLists = 0;
    return form;
}

} // namespace

CCanInstance::CCanInstance(int32_t index, CModuleApp& app, const CanProfile& profile)
    : CStrategyInstance(index, app, Form(profile)), profile_(profile)
{
    Watch({WATCH_VALUES,
           [this](const std::string& name) { return !valueTableName.empty() && name == valueTableName; },
           [this](const std::string& name)
           {
               if (!ReadValueArray16(*this, name, valueTable))
                   return false;
               SyncReceptionValues();
               return true;
           },
           STATE_SKIP_VALUE_ECHO, true, false});
}

void CCanInstance::WriteEditedTable(const std::vector<uint16_t>& edited)
{
    // Compared with no table, an unchanged one is written again.
    static const std::vector<uint16_t> kNone;
    CStrategyInstance::WriteEditedTable(tableName, checkResult == CHECK_OK ? table : kNone, edited);
}

bool CCanInstance::IsEmissionClass(int32_t categoryMask) const
{
    return std::any_of(
        canLists.begin(), canLists.end(),
        [categoryMask](uint32_t list) { return (list & static_cast<uint32_t>(categoryMask)) != 0; });
}

bool CCanInstance::IsSelectableClass(int32_t categoryMask) const
{
    return !canLists.empty() && (canLists[0] & static_cast<uint32_t>(categoryMask)) != 0;
}

bool CCanInstance::IsEmissionKind(uint16_t kind) const
{
    return std::find(profile_.emissionKinds.begin(), profile_.emissionKinds.end(), kind) !=
           profile_.emissionKinds.end();
}

std::string CCanInstance::GetReceptionName(size_t i) const
{
    return i < receptionNames.size() ? receptionNames[i] : std::string();
}

int CCanInstance::FindReceptionName(const std::string& name) const
{
    const auto found = std::find(receptionNames.begin(), receptionNames.end(), name);
    return found == receptionNames.end() ? -1 : static_cast<int>(found - receptionNames.begin());
}

bool CCanInstance::ReloadHostValues()
{
    const bool base = CStrategyInstance::ReloadHostValues();
    validatedTable.clear();
    variableValues.clear();
    sendPending = false;
    usedReceptionIds.clear();
    canLists.clear();
    for (const char* list : profile_.userLists)
    {
        int32_t mask = 0;
        ReadUserValue(*this, list, mask);
        canLists.push_back(static_cast<uint32_t>(mask));
    }
    return base && std::all_of(canLists.begin(), canLists.end(), [](uint32_t mask) { return mask != 0; });
}

bool CCanInstance::ReadConfiguration(const std::string& name)
{
    syncAfterCheck_ = ReadConfigurationTable(name) && BuildReceptionLabels();
    return syncAfterCheck_;
}

void CCanInstance::Check()
{
    CheckHomogeneity();
    if (!syncAfterCheck_)
        return;
    syncAfterCheck_ = false;
    SyncReceptionValues();
}

int CCanInstance::RunEditDialog(const std::wstring& caption)
{
    // The rights are asked at every setting: a failed request counts as the lowest.
    int32_t level = 5;
    if (GetAccessLevel(*this, level) && static_cast<uint32_t>(level) <= 4)
    {
        CZorCalCanDialog editor(plat::MainWindow(), *this, caption, busHeader, table);
        return RunModal(editor);
    }
    CZorPosCanDialog restricted(plat::MainWindow(), *this, caption, busHeader, table);
    return RunModal(restricted);
}

void CCanInstance::FreeTables()
{
    busHeader.clear();
    table.clear();
    receptionIds.clear();
    valueIds.clear();
    receptionNames.clear();
    valueNames.clear();
}

bool CCanInstance::HasObjectChanged(const std::string& name, int family)
{
    const bool changed = HasChanged(*this, name);
    // While the last check was not valid, every notification of the frame table is read and checked.
    return changed || (family == WATCH_TABLE && checkResult != CHECK_OK);
}

int32_t CCanInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    // A table of unknown format is set up again from the empty configuration.
    return checkResult == CHECK_FORMAT_UNKNOWN ? CHECK_ERRORS : checkResult;
}

std::unique_ptr<CZorReportBase> CCanInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    (void)withSlots;
    return std::make_unique<CZorReport>(plat::MainWindow(), *this, caption, CanReportForm(profile_), 0,
                                        NumberedTitles(IDS_CAN_FRAME));
}

void CCanInstance::ReportText(int slot, const std::wstring& text)
{
    if (auto* slotted = dynamic_cast<CZorReport*>(report.get()))
        slotted->SetText(slot, text);
}
