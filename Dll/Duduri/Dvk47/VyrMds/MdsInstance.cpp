#include "MdsInstance.h"

#include "GroupTable.h"
#include "MdsControls.h"
#include "MdsDialog.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Format.h"
#include "plat/MainWindow.h"
#include "plat/Text.h"

#include <algorithm>

namespace
{

constexpr size_t CONFIG_WORDS = 3;

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.editCaption = IDS_EDIT_CAPTION;
    return form;
}

} // namespace

CMdsInstance::CMdsInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form())
{
    Watch(
        ObjectWatch{.family = WATCH_TITLE,
                    .watches = [this](const std::string& name) { return activationGroups.count(name) != 0; },
                    .read =
                        [this](const std::string&)
                    {
                        WriteCaption(BuildCaptionText(false));
                        return true;
                    },
                    .askChanged = false,
                    .check = false});
}

std::string CMdsInstance::BuildCaptionText(bool record)
{
    std::wstring text;
    for (size_t g = 0; g < GROUP_COUNT; ++g)
    {
        std::wstring activation = LoadTextW(IDS_CAPTION_NOT_ENABLED);
        std::string name;
        if (GroupEnabled(table, g) &&
            GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, GroupIdWord(g))), name))
        {
            if (record)
                activationGroups[name] = g;
            std::string title = name;
            GetVariableText(*this, name, title);
            activation = plat::InsertText(LoadTextW(IDS_CAPTION_ACTIVATED), plat::AnsiToWide(title));
        }
        text += (g == 0 ? L"" : L"\n") +
                plat::InsertText(LoadTextW(IDS_CAPTION_GROUP), std::to_wstring(g + 1)) + L"\t" + activation;
    }
    return plat::WideToAnsi(text);
}

bool CMdsInstance::ReloadHostValues()
{
    activationGroups.clear();
    return CStrategyInstance::ReloadHostValues();
}

bool CMdsInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    tableName.clear();
    captionName_.clear();
    std::vector<uint32_t> config;
    if (!ReadValueArray32(*this, name, config) || config.size() != CONFIG_WORDS ||
        !GetVariableNameById(*this, static_cast<int32_t>(config[2]), captionName_) ||
        !GetVariableNameById(*this, static_cast<int32_t>(config[1]), tableName) ||
        !ReadValueArray16(*this, tableName, table))
        return false;
    checkResult = CHECK_NOT_RECEIVED;
    return true;
}

void CMdsInstance::CheckHomogeneity()
{
    activationGroups.clear();
    const int tableClass = GetVariableClassStrict(*this, tableName);
    std::wstring general;
    if (tableClass != 0)
        general = TableFault();
    PublishFaults(general.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{general});
    if (tableClass != 0 && general.empty())
    {
        checkResult = CHECK_OK;
        CheckGroups();
        if (checkResult == CHECK_OK)
            SetErrorMark(*this, tableName, 0);
    }
    if (Faulty(checkResult))
        SetErrorMark(*this, tableName, 1, true);
    const bool built = checkResult == CHECK_ERRORS || checkResult == CHECK_OK;
    WriteCaption(built ? BuildCaptionText(true) : std::string());
}

std::wstring CMdsInstance::TableFault()
{
    if (!CheckTableLength(table, GROUP_TABLE_BYTES))
    {
        checkResult = CHECK_FORMAT_UNKNOWN;
        return LoadTextW(IDS_TABLE_FORMAT_UNKNOWN);
    }
    if (!std::equal(std::begin(GROUP_LAYOUT_WORDS), std::end(GROUP_LAYOUT_WORDS),
                    table.begin() + GROUP_LAYOUT))
    {
        checkResult = CHECK_ERRORS;
        return LoadTextW(IDS_TABLE_STRUCTURE);
    }
    return {};
}

void CMdsInstance::CheckGroups()
{
    for (size_t g = 0; g < GROUP_COUNT; ++g)
    {
        const std::wstring fault = GroupFault(g);
        if (!fault.empty())
            checkResult = CHECK_ERRORS;
        PublishFaults(g, fault.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{fault});
    }
}

std::wstring CMdsInstance::GroupFault(size_t g)
{
    if (!GroupEnabled(table, g))
        return {};
    std::string name;
    if (!GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, GroupIdWord(g))), name))
        return LoadTextW(IDS_ACTIVATION_UNKNOWN);
    ValueRange range;
    if (!GetValueRange(*this, name, range.minimum, range.maximum))
        return {};
    return LimitsOutside(table, g, range) ? LoadTextW(IDS_ACTIVATION_LIMITS) : std::wstring();
}

void CMdsInstance::WriteCaption(const std::string& text)
{
    WriteValueText(*this, captionName_, text);
}

int CMdsInstance::RunEditDialog(const std::wstring& caption)
{
    CZorCalMdsDialog dialog(plat::MainWindow(), *this, caption, table);
    return RunModal(dialog);
}

void CMdsInstance::FreeTables()
{
    table.clear();
    activationGroups.clear();
}

bool CMdsInstance::IsWatched(const std::string& name, int family)
{
    if (family == WATCH_TITLE)
        return CConfigInstance::IsWatched(name, family);
    return CStrategyInstance::IsWatched(name, family);
}

bool CMdsInstance::ReadObject(const std::string& name, int family)
{
    if (family == WATCH_TITLE)
        return CConfigInstance::ReadObject(name, family);
    return CStrategyInstance::ReadObject(name, family);
}

// Only data not received refuse the edit: an unknown format opens the dialog on a new table.
int32_t CMdsInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    return checkResult == CHECK_FORMAT_UNKNOWN ? CHECK_ERRORS : checkResult;
}

std::unique_ptr<CZorReportBase> CMdsInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    return std::make_unique<CZorReport>(
        plat::MainWindow(), *this, caption, ReportForm{IDD_REPORT, IDC_REPORT_LIST},
        withSlots ? static_cast<uint32_t>(GROUP_COUNT) : 0u,
        [](uint32_t slot) { return plat::InsertText(LoadTextW(IDS_GROUP_SLOT), std::to_wstring(slot + 1)); });
}
