#include "CmpInstance.h"

#include "CmpControls.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportTitles.h"
#include "Framework/Strategy/TableMapDialog.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/Text.h"

#include <algorithm>

namespace
{

constexpr size_t TABLE_BYTES = 16;
constexpr size_t VERTICAL_PAIR = 4;
constexpr size_t HORIZONTAL_PAIR = 6;
const std::vector<uint16_t> kStructure{2, 3, 5};
const char* const kStatePrefix = "ETAT_";

const ReportForm kReport{IDD_REPORT, IDC_REPORT_LIST};

StrategyForm Form()
{
    StrategyForm form;
    form.report = kReport;
    return form;
}

const TableMapForm kMapForm{{IDD_MAP_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT, IDS_NO_DATA},
                            kStructure,
                            VERTICAL_PAIR,
                            HORIZONTAL_PAIR};

} // namespace

CCmpInstance::CCmpInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form())
{
    Watch({WATCH_TABLE, [this](const std::string& name) { return CommandOf(name).has_value(); },
           [this](const std::string& name) { return TableChanged(name); }, 0, true, false});
}

bool CCmpInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    std::vector<uint32_t> config;
    if (!ReadValueArray32(*this, name, config) || config.size() < 3 || config.size() % 2 == 0)
        return false;
    for (size_t command = 0; command < config.size() / 2; ++command)
    {
        if (!ReadCommand(static_cast<int32_t>(config[1 + 2 * command]),
                         static_cast<int32_t>(config[2 + 2 * command])))
        {
            FreeTables();
            return false;
        }
    }
    return true;
}

bool CCmpInstance::ReadCommand(int32_t tableId, int32_t mapId)
{
    std::string table;
    std::vector<uint16_t> words;
    std::string map;
    if (!GetVariableNameById(*this, tableId, table) || !ReadValueArray16(*this, table, words))
        return false;
    const std::string stateName = kStatePrefix + table;
    if (!HasVariable(*this, stateName) || !GetVariableNameById(*this, mapId, map))
        return false;
    commandTableNames.push_back(table);
    commandTables.push_back(std::move(words));
    checkResults.push_back(CHECK_NOT_RECEIVED);
    stateNames.push_back(stateName);
    mapNames.push_back(map);
    return true;
}

void CCmpInstance::FreeTables()
{
    commandTables.clear();
    checkResults.clear();
    commandTableNames.clear();
    stateNames.clear();
    mapNames.clear();
    editedCommand = -1;
    owedCommand_.reset();
}

std::optional<size_t> CCmpInstance::CommandOf(const std::string& tableName) const
{
    const auto found = std::find(commandTableNames.begin(), commandTableNames.end(), tableName);
    if (found == commandTableNames.end())
        return std::nullopt;
    return static_cast<size_t>(found - commandTableNames.begin());
}

bool CCmpInstance::IsWatched(const std::string& name, int family)
{
    return CConfigInstance::IsWatched(name, family);
}

bool CCmpInstance::ReadObject(const std::string& name, int family)
{
    return CConfigInstance::ReadObject(name, family);
}

bool CCmpInstance::TableChanged(const std::string& name)
{
    const std::optional<size_t> command = CommandOf(name);
    if (!command || !ReadValueArray16(*this, name, commandTables[*command]))
        return false;
    if (static_cast<int>(*command) == editedCommand && (state & RunningBits()))
    {
        owedCommand_ = *command;
        state |= STATE_RECHECK_PENDING;
    }
    else
    {
        CheckCommand(*command);
    }
    return true;
}

void CCmpInstance::CheckHomogeneity()
{
    if (owedCommand_)
    {
        const size_t command = *owedCommand_;
        owedCommand_.reset();
        if (command < commandTables.size())
            CheckCommand(command);
        return;
    }
    for (size_t command = 0; command < commandTables.size(); ++command)
        CheckCommand(command);
}

void CCmpInstance::CheckCommand(size_t command)
{
    const std::string name = commandTableNames[command];
    std::vector<std::wstring> lines;
    // A table of class 0 has not come from the machine: the last verdict stands.
    if (GetVariableClassStrict(*this, name) != 0)
    {
        lines = CommandFaults(command);
        if (checkResults[command] == CHECK_OK)
            SetErrorMark(*this, name, 0);
    }
    if (checkResults[command] == CHECK_ERRORS || checkResults[command] == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, name, 1, true);
    BindScales(command);
    WriteStateText(command);
    PublishFaults(command, lines);
    SumUpResults();
}

std::vector<std::wstring> CCmpInstance::CommandFaults(size_t command)
{
    const std::vector<uint16_t>& table = commandTables[command];
    if (!CheckTableLength(table, TABLE_BYTES))
    {
        checkResults[command] = CHECK_FORMAT_UNKNOWN;
        return {LoadTextW(IDS_TABLE_FORMAT_UNKNOWN)};
    }
    std::vector<std::wstring> lines;
    if (!std::equal(kStructure.begin(), kStructure.end(), table.begin() + 1))
        lines.push_back(LoadTextW(IDS_TABLE_STRUCTURE));
    std::string input;
    if (table[VERTICAL_PAIR] != 0 &&
        !GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, VERTICAL_PAIR)), input))
        lines.push_back(LoadTextW(IDS_VERTICAL_INPUT_UNKNOWN));
    if (table[HORIZONTAL_PAIR] != 0 &&
        !GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, HORIZONTAL_PAIR)), input))
        lines.push_back(LoadTextW(IDS_HORIZONTAL_INPUT_UNKNOWN));
    checkResults[command] = lines.empty() ? CHECK_OK : CHECK_ERRORS;
    return lines;
}

// Only a command the check confirmed gives its map scale inputs; the map is told to refresh first.
void CCmpInstance::BindScales(size_t command)
{
    const std::string map = mapNames[command];
    if (checkResults[command] != CHECK_OK)
    {
        SetMapVerticalInput(*this, map, -1);
        SetMapHorizontalInput(*this, map, -1);
        return;
    }
    const std::vector<uint16_t> table = commandTables[command];
    NotifyItemRefresh(*this, map);
    SetMapVerticalInput(*this, map, PairInput(table, VERTICAL_PAIR));
    SetMapHorizontalInput(*this, map, PairInput(table, HORIZONTAL_PAIR));
}

void CCmpInstance::WriteStateText(size_t command)
{
    const std::vector<uint16_t>& table = commandTables[command];
    uint32_t text = IDS_STATE_ERROR;
    if (checkResults[command] == CHECK_OK)
        text = table[VERTICAL_PAIR] != 0 || table[HORIZONTAL_PAIR] != 0 ? IDS_STATE_ACTIVATED
                                                                        : IDS_STATE_NOT_ACTIVATED;
    WriteValueText(*this, stateNames[command], LoadTextA(text) + "\n");
}

void CCmpInstance::SumUpResults()
{
    const auto has = [this](int32_t result)
    { return std::find(checkResults.begin(), checkResults.end(), result) != checkResults.end(); };
    if (has(CHECK_FORMAT_UNKNOWN))
        checkResult = CHECK_FORMAT_UNKNOWN;
    else if (has(CHECK_ERRORS))
        checkResult = CHECK_ERRORS;
    else if (has(CHECK_NOT_RECEIVED))
        checkResult = CHECK_NOT_RECEIVED;
    else
        checkResult = CHECK_OK;
}

bool CCmpInstance::FindActionTarget(int kind)
{
    (void)kind;
    std::string target;
    if (!FindActionObject(*this, actionName, target))
        return false;
    const auto found = std::find(mapNames.begin(), mapNames.end(), target);
    if (found == mapNames.end())
        return false;
    actionMap = static_cast<size_t>(found - mapNames.begin());
    actionCommand = editedCommand = static_cast<int>(actionMap);
    return true;
}

bool CCmpInstance::IsActionCommand() const
{
    return actionCommand >= 0 && static_cast<size_t>(actionCommand) < commandTables.size();
}

int32_t CCmpInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    return IsActionCommand() ? checkResults[static_cast<size_t>(actionCommand)] : CHECK_FORMAT_UNKNOWN;
}

std::wstring CCmpInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    return IsActionCommand() ? TitleOf(commandTableNames[static_cast<size_t>(actionCommand)]) : L"";
}

std::wstring CCmpInstance::MapCaption(size_t map)
{
    std::string title;
    if (map >= commandTableNames.size() || !GetVariableText(*this, commandTableNames[map], title))
        return LoadTextW(IDS_COMMAND) + L" " + GetMachineName(*this);
    return plat::AnsiToWide(title) + L" " + GetMachineName(*this);
}

int CCmpInstance::RunEditDialog(const std::wstring& caption)
{
    // The module's one action is the map action.
    (void)caption;
    return plat::IDCANCEL;
}

int CCmpInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    if (map >= commandTables.size())
        return plat::IDCANCEL;
    CZorTableMapDialog dialog(plat::MainWindow(), *this, caption, kMapForm, commandTables[map]);
    return RunModal(dialog);
}

void CCmpInstance::WriteEditedTable(const std::vector<uint16_t>& edited)
{
    if (!IsActionCommand())
        return;
    const auto command = static_cast<size_t>(actionCommand);
    if (CStrategyInstance::WriteEditedTable(commandTableNames[command], commandTables[command], edited))
        editedCommand = -1;
}

std::unique_ptr<CZorReportBase> CCmpInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    return ItemSlotsReport(*this, caption, kReport, commandTableNames, withSlots);
}
