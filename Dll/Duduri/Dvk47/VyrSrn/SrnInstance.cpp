#include "SrnInstance.h"

#include "PhaDialog.h"
#include "PmhDialog.h"
#include "SrnControls.h"
#include "StringIds.h"

#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/ReportTitles.h"

#include "plat/Constants.h"

#include <algorithm>

namespace
{

// The rule texts of this module have one condition keyword: the camshaft code.
const std::vector<std::string> kRuleKeywords{"CN0"};

StrategyForm Form()
{
    StrategyForm form;
    form.texts.majorError = IDS_MAJOR_ERROR;
    form.texts.formatUnknown = IDS_FORMAT_UNKNOWN;
    form.texts.reportTitle = IDS_REPORT_CAPTION;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    // VALUSER_LSTSEL only, and the load goes on without it.
    form.userLists = 1;
    form.requiredUserLists = 0;
    return form;
}

} // namespace

CSrnInstance::CSrnInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form())
{
    Watch({WATCH_FLYWHEEL, [](const std::string&) { return true; },
           [this](const std::string&)
           {
               ApplyRuleItems();
               changedSensor_ = -1;
               return true;
           },
           0, false, true});
}

CSrnInstance::~CSrnInstance()
{
    DestroyTuningDialogs();
}

bool CSrnInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    changedSensor_ = -1;
    std::vector<uint32_t> words;
    if (!ReadValueArray32(*this, name, words) || !IsDescriptorShape(words) ||
        !LoadRuleText(*this, words[DESCRIPTOR_RULE_TEXT], kRuleKeywords, ruleItems) || !ReadSensors(words))
    {
        // Nothing of a partly read descriptor stays.
        FreeTables();
        return false;
    }
    ApplyRuleItems();
    return true;
}

bool CSrnInstance::ReadSensors(const std::vector<uint32_t>& words)
{
    const size_t count = SensorCount(words);
    configTableNames.resize(count);
    angleVariableNames.resize(count);
    for (size_t i = 0; i < count; ++i)
    {
        const SensorRecord record = RecordAt(words, i);
        if (!GetVariableNameById(*this, static_cast<int32_t>(record.angleId), angleVariableNames[i]))
            return false;
        sensorHeaders.push_back(HeaderOf(record));
        if (!IsKnownRecord(record) ||
            !GetVariableNameById(*this, static_cast<int32_t>(record.tableId), configTableNames[i]))
            return false;
        configTables.emplace_back();
        if (!ReadValueArray16(*this, configTableNames[i], configTables.back()))
            return false;
        sensorStates.push_back(CHECK_NOT_RECEIVED);
    }
    return true;
}

bool CSrnInstance::ReadConfigTable(size_t i)
{
    return i < configTables.size() && ReadValueArray16(*this, configTableNames[i], configTables[i]);
}

void CSrnInstance::FreeTables()
{
    ruleItems.clear();
    sensorHeaders.clear();
    configTables.clear();
    sensorStates.clear();
    vlmTable.clear();
    configTableNames.clear();
    angleVariableNames.clear();
}

bool CSrnInstance::AllSensorsValid() const
{
    return std::none_of(sensorStates.begin(), sensorStates.end(), Faulty);
}

std::string CSrnInstance::ConfigTableName(size_t i) const
{
    return i < configTableNames.size() ? configTableNames[i] : std::string();
}

std::string CSrnInstance::AngleVariableName(size_t i) const
{
    return i < angleVariableNames.size() ? angleVariableNames[i] : std::string();
}

int CSrnInstance::FindSensorByTableName(const std::string& name) const
{
    if (name.empty())
        return -1;
    const auto found = std::find(configTableNames.begin(), configTableNames.end(), name);
    return found == configTableNames.end() ? -1 : static_cast<int>(found - configTableNames.begin());
}

SensorHeader CSrnInstance::HeaderAt(size_t i) const
{
    return i < sensorHeaders.size() ? sensorHeaders[i] : SensorHeader();
}

std::vector<uint16_t> CSrnInstance::ConfigTableAt(size_t i) const
{
    return i < configTables.size() ? configTables[i] : std::vector<uint16_t>();
}

bool CSrnInstance::IsWatched(const std::string& name, int family)
{
    if (family != WATCH_TABLE)
        return CStrategyInstance::IsWatched(name, family);
    return FindSensorByTableName(name) >= 0;
}

// The module never writes a sensor table on its own: every notification is a change to check.
bool CSrnInstance::TakeEcho(const std::string& name, int family)
{
    if (family != WATCH_TABLE)
        return CStrategyInstance::TakeEcho(name, family);
    return false;
}

bool CSrnInstance::ReadObject(const std::string& name, int family)
{
    if (family != WATCH_TABLE)
        return CStrategyInstance::ReadObject(name, family);
    const int i = FindSensorByTableName(name);
    if (i < 0 || !ReadConfigTable(static_cast<size_t>(i)))
        return false;
    changedSensor_ = i;
    return true;
}

// Only the changes of the sensor an action works on wait, for its cancel.
bool CSrnInstance::CheckHeld() const
{
    return deferSensor >= 0 && changedSensor_ == deferSensor;
}

std::unique_ptr<CZorReportBase> CSrnInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    return ItemSlotsReport(
        *this, caption, ReportForm{.templateId = IDD_REPORT, .listId = IDC_REPORT_LIST, .sectionsOnly = true},
        configTableNames, withSlots);
}

// No export begins the frame's edit action.
int CSrnInstance::RunEditDialog(const std::wstring& caption)
{
    (void)caption;
    return plat::IDCANCEL;
}
