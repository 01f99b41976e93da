#include "PilInstance.h"

#include "PilReport.h"
#include "StringIds.h"

#include "plat/MainWindow.h"

#include <algorithm>

using namespace vyrpil;

namespace
{

ProtocolTexts PilTexts()
{
    ProtocolTexts texts;
    texts.majorError = IDS_MAJOR_ERROR;
    texts.formatUnknown = IDS_FORMAT_UNKNOWN;
    texts.notReceived = IDS_NOT_RECEIVED;
    texts.reportTitle = IDS_REPORT_TITLE;
    return texts;
}

} // namespace

CPilInstance::CPilInstance(int32_t index, CModuleApp& app, CPilCopyBuffer& copyBuffer)
    : CConfigInstance(index, app, PilTexts()), copyBuffer(copyBuffer)
{
    WatchObjects();
}

CPilInstance::~CPilInstance()
{
    DestroyReports();
}

bool CPilInstance::LoadConfiguration()
{
    if (!ReadUserLists() || !ReadConfigurationTable(runName) || !TagModuleTexts())
        return false;
    // The links from the measurement-input table read now, so that the first checks already
    // know which variables replace a measurement; every state is still unknown: nothing is refreshed.
    LinkMeasurements();
    return true;
}

void CPilInstance::Check()
{
    CheckAllModules();
    CheckOrder();
}

void CPilInstance::FreeTables()
{
    EmptyModules();
}

void CPilInstance::EmptyModules()
{
    allowedTypes.clear();
    records.clear();
    orderTable.clear();
    limits.clear();
    mapIds.clear();
    variableIds.clear();
    moduleStates.clear();
    moduleFlags.clear();
    for (auto* names : {&recordNames, &mapNames, &variableNames, &objectNames, &replacedMeasurementNames})
        names->clear();
    for (auto& members : typeMembers)
        members.clear();
}

std::unique_ptr<CZorReportBase> CPilInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    return std::make_unique<CZorPilReport>(plat::MainWindow(), *this, caption,
                                           static_cast<uint32_t>(withSlots ? ModuleCount() : 0));
}

uint32_t CPilInstance::RunningBit(int kind) const
{
    return kind == ACTION_ORDER ? STATE_ORDER_ACTION : STATE_ACTION_RUNNING;
}

uint32_t CPilInstance::RunningBits() const
{
    return STATE_ACTION_RUNNING | STATE_ORDER_ACTION;
}

uint32_t CPilInstance::ActionBits() const
{
    return RunningBits() | STATE_RECHECK_PENDING | STATE_ORDER_RECHECK_PENDING | STATE_ORDER_WRITTEN;
}

// The SET action's cancel owes the edited module's check, the order action's the order's.
void CPilInstance::RunOwedChecks(uint32_t cancelled)
{
    if (cancelled & STATE_ORDER_RECHECK_PENDING)
    {
        if (state & STATE_LOADED && !Closing())
            CheckOrder();
        return;
    }
    while (state & STATE_RECHECK_PENDING)
    {
        state &= ~STATE_RECHECK_PENDING;
        if (!(state & STATE_LOADED) || Closing() || pendingModule < 0)
            return;
        CheckHomogeneity(static_cast<size_t>(pendingModule));
    }
}

bool CPilInstance::IsConfigurationValid() const
{
    const auto faulty = [](int32_t s) { return s == CHECK_ERRORS || s == CHECK_FORMAT_UNKNOWN; };
    if (std::any_of(moduleStates.begin(), moduleStates.end(), faulty) || faulty(orderState))
        return false;
    return std::all_of(typeCountOk.begin(), typeCountOk.end(), [](int32_t ok) { return ok != 0; });
}

std::span<const uint16_t> CPilInstance::RecordOf(size_t m) const
{
    return m < records.size() ? std::span<const uint16_t>(records[m]) : std::span<const uint16_t>();
}

std::span<const uint16_t> CPilInstance::ValidRecord(size_t m) const
{
    const std::span<const uint16_t> record = RecordOf(m);
    if (ModuleState(m) != CHECK_OK || record.size() < RECORD_WORDS)
        return {};
    return record;
}

uint16_t CPilInstance::AllowedTypesOf(size_t m) const
{
    return m < allowedTypes.size() && allowedTypes[m].size() > 1 ? allowedTypes[m][1] : 0;
}

int32_t CPilInstance::FindName(const std::vector<std::string>& names, const std::string& name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int32_t>(it - names.begin());
}

std::string CPilInstance::NameAt(const std::vector<std::string>& names, size_t m)
{
    return m < names.size() ? names[m] : std::string();
}
