#include "SenInstance.h"

#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/ExportShape.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

#include <algorithm>

using namespace vyrsen;

namespace
{

ProtocolTexts SenTexts()
{
    ProtocolTexts texts;
    texts.majorError = IDS_MAJOR_ERROR;
    texts.formatUnknown = IDS_FORMAT_UNKNOWN;
    texts.notReceived = IDS_NOT_RECEIVED;
    texts.reportTitle = IDS_CONFIG_REPORT;
    return texts;
}

template <class Report>
void Destroy(std::unique_ptr<Report>& report)
{
    if (!report)
        return;
    report->DestroyWindow();
    report.reset();
}

template <class Report>
void ShowIfNotEmpty(const std::unique_ptr<Report>& report)
{
    if (report)
        report->ShowIfNotEmpty();
}

template <class Report>
std::unique_ptr<Report> Created(CSenInstance& inst, uint32_t captionId, size_t slots)
{
    auto report =
        std::make_unique<Report>(plat::MainWindow(), inst, LoadTextW(captionId) + L" " + inst.machineName,
                                 static_cast<uint32_t>(slots));
    report->Create(plat::MainWindow());
    return report;
}

} // namespace

CSenInstance::CSenInstance(int32_t index, CModuleApp& app) : CConfigInstance(index, app, SenTexts())
{
    // Until the host names the machine, messages begin with an empty line.
    machineName.clear();
    WatchObjects();
}

CSenInstance::~CSenInstance()
{
    DestroyReports();
}

bool CSenInstance::LoadConfiguration()
{
    return ReadUserLists() && ReadConfigurationTable(runName) && TagCommunicationVariables() &&
           TagCategoryVariables();
}

void CSenInstance::Check()
{
    CheckHomogeneity();
    for (size_t j = 0; j < conversionMaps.size(); ++j)
        CheckConversionMap(j);
    for (size_t a = 0; a < averageConfigs.size(); ++a)
        CheckAverageMap(a);
    SyncCompanionTable();
}

bool CSenInstance::IsConfigurationValid() const
{
    if (checkResult == CHECK_FORMAT_UNKNOWN || checkResult == CHECK_ERRORS)
        return false;
    auto faulty = [](const std::vector<int32_t>& ids, const std::vector<int32_t>& results)
    {
        for (size_t k = 0; k < ids.size(); ++k)
        {
            const int32_t result = k < results.size() ? results[k] : CHECK_NOT_RECEIVED;
            if (ids[k] != -1 && (result == CHECK_FORMAT_UNKNOWN || result == CHECK_ERRORS))
                return true;
        }
        return false;
    };
    return !faulty(conversionMapIds, conversionMapResults) && !faulty(averageConfigIds, averageConfigResults);
}

void CSenInstance::FreeTables()
{
    EmptyLists();
}

void CSenInstance::EmptyLists()
{
    for (auto* names :
         {&measurementNames, &optionalVariableNames, &companionNames, &descriptionNames, &bankReferenceNames,
          &rawValueNames, &conversionMapNames, &averageConfigNames, &averageMapNames, &channelNames})
        names->clear();
    for (auto* ids :
         {&measurementIds, &bankReferenceIds, &rawValueIds, &conversionMapIds, &conversionMapResults,
          &conversionMapEditMarks, &averageConfigIds, &averageConfigResults})
        ids->clear();
    for (auto* words : {&allowedChannelKinds, &measurementFlags, &channelCodes, &channelKinds})
        words->clear();
    conversionMaps.clear();
    averageConfigs.clear();
    ruleSet1.clear();
    ruleSet2.clear();
}

uint32_t CSenInstance::RunningBit(int kind) const
{
    switch (kind)
    {
    case ACTION_INV:
        return STATE_INV_RUNNING;
    case ACTION_MOD:
        return STATE_MOD_RUNNING;
    default:
        return STATE_SET_RUNNING;
    }
}

uint32_t CSenInstance::RunningBits() const
{
    return STATE_SET_RUNNING | STATE_INV_RUNNING | STATE_MOD_RUNNING;
}

uint32_t CSenInstance::ActionBits() const
{
    return RunningBits() | STATE_SET_CHANGED | STATE_INV_CHANGED | STATE_MOD_CHANGED | STATE_MOD_MAP_CHANGED |
           STATE_RECHECK_PENDING;
}

void CSenInstance::MakeReport(const std::wstring& caption, bool withSlots)
{
    DestroyReports();
    if (!withSlots)
    {
        configReport = std::make_unique<CZorRepCnf>(plat::MainWindow(), *this, caption, 0);
        configReport->Create(plat::MainWindow());
        return;
    }
    configReport = Created<CZorRepCnf>(*this, IDS_CONFIG_REPORT, measurementNames.size());
    conversionReport = Created<CZorRepCnv>(*this, IDS_CONVERSION_REPORT, conversionMaps.size());
    averageReport = Created<CZorRepCnm>(*this, IDS_AVERAGE_REPORT, averageConfigs.size());
}

void CSenInstance::ShowReportIfNotEmpty()
{
    ShowIfNotEmpty(conversionReport);
    ShowIfNotEmpty(averageReport);
    ShowIfNotEmpty(configReport);
}

void CSenInstance::SetReportGeneralText(const std::wstring& text)
{
    if (configReport)
        configReport->SetText(REPORT_SLOT_GENERAL, text);
}

void CSenInstance::DestroyReports()
{
    Destroy(configReport);
    Destroy(conversionReport);
    Destroy(averageReport);
}

InputsRecord CSenInstance::InputsRecordOf(size_t i) const
{
    return InputsRecordAt(inputsTable, static_cast<size_t>(measurementCount), i);
}

int32_t CSenInstance::FindChannel(uint16_t code) const
{
    auto it = std::find(channelCodes.begin(), channelCodes.end(), code);
    return it == channelCodes.end() ? -1 : static_cast<int32_t>(it - channelCodes.begin());
}

uint32_t CSenInstance::ChannelKindOf(size_t i) const
{
    const int32_t l = FindChannel(InputsRecordOf(i)[IN_CHANNEL]);
    return l < 0 || static_cast<size_t>(l) >= channelKinds.size() ? 0 : channelKinds[l];
}

bool CSenInstance::InCategory(int32_t id, uint32_t categories)
{
    std::string name;
    int32_t mask = 0;
    return GetVariableNameById(*this, id, name) && GetCategoryMask(*this, name, mask) &&
           (static_cast<uint32_t>(mask) & categories) != 0;
}

int32_t CSenInstance::FindName(const std::vector<std::string>& names, const std::string& name)
{
    if (name.empty())
        return -1;
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int32_t>(it - names.begin());
}

void CSenInstance::SetDescription(size_t i, const std::string& channelUse, const std::string& comment)
{
    if (i >= descriptionNames.size())
        return;
    SetVariableText(*this, descriptionNames[i], channelUse);
    WriteValueText(*this, descriptionNames[i], comment);
}
