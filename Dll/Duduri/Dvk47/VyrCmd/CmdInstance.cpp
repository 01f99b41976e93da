#include "CmdInstance.h"

#include "DialogTexts.h"
#include "ResourceTexts.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/ReportTitles.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"
#include "plat/Text.h"

#include <algorithm>

using namespace vyrcmd;

namespace
{

// The lists of the scale inputs of the command maps; the three others may be empty.
constexpr size_t REQUIRED_USER_LISTS = 5;

void ReadLimit(CModuleInstance& inst, const char* name, uint32_t& limit)
{
    int32_t value = static_cast<int32_t>(limit);
    if (ReadUserValue(inst, name, value))
        limit = static_cast<uint32_t>(value);
}

// An absent map or value has an empty name and the identifier -1: it never names an output.
template <class Matches>
int32_t FindOutputWhere(const std::vector<Output>& outputs, Matches matches)
{
    auto it = std::find_if(outputs.begin(), outputs.end(), matches);
    return it == outputs.end() ? -1 : static_cast<int32_t>(it - outputs.begin());
}

int32_t FindName(const std::vector<Output>& outputs, const std::string& name,
                 const std::string& (*nameOf)(const Output&))
{
    if (name.empty())
        return -1;
    return FindOutputWhere(outputs, [&](const Output& o) { return nameOf(o) == name; });
}

int32_t FindId(const std::vector<Output>& outputs, int32_t id, const NamedItem Output::*item)
{
    if (id == -1)
        return -1;
    return FindOutputWhere(outputs, [&](const Output& o) { return (o.*item).id == id; });
}

} // namespace

CCmdInstance::CCmdInstance(int32_t index, CModuleApp& app) : CConfigInstance(index, app)
{
    WatchObjects();
}

CCmdInstance::~CCmdInstance()
{
    DestroyReports();
}

bool CCmdInstance::LoadConfiguration()
{
    return ReadUserLists() && ReadConfigurationTable(runName);
}

bool CCmdInstance::ReadUserLists()
{
    DestroyReports();
    ReadMachineName(*this);
    fullRights = HasRights(*this, 4);
    mapRights = HasRights(*this, 5);
    ResetForOpen();
    userLists = ::ReadUserLists(*this, USER_LIST_COUNT);
    ReadLimits();
    return std::all_of(userLists.begin(), userLists.begin() + REQUIRED_USER_LISTS,
                       [](uint32_t m) { return m; });
}

void CCmdInstance::ResetForOpen()
{
    mpc.Unlink();
    mpd.Unlink();
    globalCheck = CHECK_NOT_RECEIVED;
    ruleSendPending = false;
    twoThrottles = asyncSlot0 = asyncSlot1 = false;
    intakeDelay1 = intakeDelay2 = exhaustDelay1 = exhaustDelay2 = false;
    doubleManagement = {};
}

void CCmdInstance::ReadLimits()
{
    limits = CommandLimits{};
    ReadLimit(*this, "MIN_CMDNREL", limits.minNrel);
    ReadLimit(*this, "MAX_CMDNREL", limits.maxNrel);
    ReadLimit(*this, "MIN_CMDPREL", limits.minPrel);
    ReadLimit(*this, "MAX_CMDPREL", limits.maxPrel);
    ReadLimit(*this, "MIN_CMDPSFT", limits.minPsft);
    ReadLimit(*this, "MAX_CMDPSFT", limits.maxPsft);
    ReadLimit(*this, "MIN_CMDPPIT", limits.minPpit);
    ReadLimit(*this, "MAX_CMDPPIT", limits.maxPpit);
    ReadLimit(*this, "MIN_CMDAREL", limits.minArel);
    ReadLimit(*this, "MAX_CMDAREL", limits.maxArel);
    ReadLimit(*this, "MIN_CMDSREL", limits.minSrel);
    ReadLimit(*this, "MAX_CMDSREL", limits.maxSrelRead);
    limits.maxSrel = limits.maxSrelRead;
}

bool CCmdInstance::SaveCheck()
{
    Recompute();
    const bool outputFault =
        std::any_of(outputs_.begin(), outputs_.end(),
                    [](const Output& o)
                    { return o.checkResult == CHECK_ERRORS || o.checkResult == CHECK_FORMAT_UNKNOWN; });
    return !outputFault && globalCheck != CHECK_ERRORS && globalCheck != CHECK_FORMAT_UNKNOWN;
}

void CCmdInstance::FreeTables()
{
    ClearOutputs();
    flywheelTable.clear();
}

void CCmdInstance::ClearOutputs()
{
    ruleItems.Clear();
    outputs_.clear();
}

std::unique_ptr<CZorReportBase> CCmdInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    const auto slots = static_cast<uint32_t>(withSlots ? OutputCount() : 0);
    return std::make_unique<CZorReport>(
        plat::MainWindow(), *this, caption, ReportForm{IDD_REPORT, IDC_REPORT_LIST}, slots,
        HostTextTitles(*this, [this](uint32_t slot) { return GetTableName(slot); }));
}

const Output* CCmdInstance::OutputAt(size_t output) const
{
    return output < outputs_.size() ? &outputs_[output] : nullptr;
}

Output* CCmdInstance::MutableOutput(size_t output)
{
    return output < outputs_.size() ? &outputs_[output] : nullptr;
}

std::string CCmdInstance::GetTableName(size_t output) const
{
    const Output* o = OutputAt(output);
    return o ? o->tableName : std::string();
}

std::wstring CCmdInstance::OutputTitle(size_t output)
{
    std::string text;
    if (GetVariableText(*this, GetTableName(output), text))
        return plat::AnsiToWide(text);
    return LoadTextW(IDS_OUTPUT_TITLE);
}

int32_t CCmdInstance::GetCheckResult(size_t output) const
{
    const Output* o = OutputAt(output);
    return o ? o->checkResult : CHECK_FORMAT_UNKNOWN;
}

uint16_t CCmdInstance::CodeOf(size_t output) const
{
    const Output* o = OutputAt(output);
    return o ? o->Code() : 0;
}

int32_t CCmdInstance::FindOutputByTable(const std::string& name) const
{
    return FindName(
        outputs_, name, [](const Output& o) -> const std::string& { return o.tableName; });
}

int32_t CCmdInstance::FindOutputByFirstMap(const std::string& name) const
{
    return FindName(
        outputs_, name, [](const Output& o) -> const std::string& { return o.firstMap.name; });
}

int32_t CCmdInstance::FindOutputBySecondMap(const std::string& name) const
{
    return FindName(
        outputs_, name, [](const Output& o) -> const std::string& { return o.secondMap.name; });
}

int32_t CCmdInstance::FindOutputByDescription(const std::string& name) const
{
    return FindName(
        outputs_, name, [](const Output& o) -> const std::string& { return o.descriptionName; });
}

int32_t CCmdInstance::FindOutputByFirstValue(int32_t id) const
{
    return FindId(outputs_, id, &Output::firstValue);
}

int32_t CCmdInstance::FindOutputByFirstMapId(int32_t id) const
{
    return FindId(outputs_, id, &Output::firstMap);
}
