#include "EmgInstance.h"

#include "EmgControls.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/TextReport.h"

#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

ProtocolTexts EmgTexts()
{
    ProtocolTexts texts;
    texts.majorError = IDS_MAJOR_ERROR;
    texts.formatUnknown = IDS_FORMAT_UNKNOWN;
    texts.notReceived = IDS_NOT_RECEIVED;
    texts.reportTitle = IDS_REPORT_CAPTION;
    return texts;
}

const ReportForm kReportForm{IDD_REPORT, IDC_REPORT_LIST};

} // namespace

CEmgInstance::CEmgInstance(int32_t index, CModuleApp& app) : CConfigInstance(index, app, EmgTexts())
{
    Watch({WATCH_TABLES,
           [this](const std::string& name) {
               return std::find(tableNames.begin(), tableNames.end(), name) != tableNames.end() &&
                      !name.empty();
           },
           [this](const std::string& name)
           { return RereadTable(name) && !(state & STATE_FLYWHEEL_WRITING); }});
    Watch({WATCH_MEASUREMENTS,
           [this](const std::string& name)
           { return !measurementListName.empty() && name == measurementListName; },
           [this](const std::string&) { return MeasurementListChanged(); }, 0, true, false});
}

CEmgInstance::~CEmgInstance()
{
    DestroyReports();
}

void CEmgInstance::OnConnect(const std::string& name)
{
    (void)name;
    if (!(state & STATE_LOADED) || !IsMachine())
        return;
    if (checkResult == CHECK_OK)
        SendApplicableItems();
    else
        sendAllPending = true;
}

vyremg::Capabilities CEmgInstance::Caps() const
{
    return {cylinderCaps, phaseCaps, ignitionCaps, injectionCaps, railMapList};
}

uint32_t CEmgInstance::InputClass(uint32_t id) const
{
    const auto found = inputClasses.find(id);
    return found == inputClasses.end() ? 0xFFFFFFFF : found->second;
}

void CEmgInstance::Check()
{
    const bool opened = opened_;
    opened_ = false;
    if (!CheckHomogeneity())
        return;
    ApplyRuleItems();
    if (opened)
        ApplyScaleRules();
    else
        SendPending();
}

void CEmgInstance::FreeTables()
{
    availabilityRules.clear();
    scaleRules.clear();
}

// The upgrade writes' notifications only read the table again.
bool CEmgInstance::TakeEcho(const std::string& name, int family)
{
    if (family != WATCH_TABLES)
        return false;
    for (auto [table, bit] :
         {std::pair{TABLE_ENGINE, STATE_ECHO_ENGINE}, std::pair{TABLE_FLYWHEEL, STATE_ECHO_FLYWHEEL}})
    {
        if ((state & bit) && name == tableNames[table])
        {
            state &= ~bit;
            RereadTable(name);
            return true;
        }
    }
    return false;
}

std::unique_ptr<CZorReportBase> CEmgInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    (void)withSlots;
    return std::make_unique<CZorTextReport>(plat::MainWindow(), *this, caption, kReportForm);
}
