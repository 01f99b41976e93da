#include "BngInstance.h"

#include "BngControls.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Strategy/TableMapDialog.h"
#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

constexpr size_t CONFIG_WORDS = 6;
constexpr size_t TABLE_BYTES = 16;
constexpr size_t VERTICAL_PAIR = 4, HORIZONTAL_PAIR = 6;
constexpr uint32_t CLASS_BITS = 0xE8000000, CLASS_FROM_MACHINE = 0x80000000;
constexpr uint16_t MOTORISED_THROTTLE_0 = 0x2808, MOTORISED_THROTTLE_1 = 0x2809;
const std::vector<uint16_t> kHeader{2, 3, 5};
const std::array<const char*, 3> kThrottleNames{"POS_THROTTLE_0", "PAP_BANK_0", "PAP_BANK_1"};

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.requiredUserLists = 0;
    return form;
}

const TableMapForm kMapForm{{IDD_MAP_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT, IDS_NO_DATA},
                            kHeader,
                            VERTICAL_PAIR,
                            HORIZONTAL_PAIR};

} // namespace

CBngInstance::CBngInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

bool CBngInstance::ReloadHostValues()
{
    CStrategyInstance::ReloadHostValues();
    commandCodes_.clear();
    activeInputs_.clear();
    for (size_t k = 0; k < kThrottleNames.size(); ++k)
    {
        throttleIds_[k] = -1;
        if (HasVariable(*this, kThrottleNames[k]))
            GetVariableId(*this, kThrottleNames[k], throttleIds_[k]);
    }
    return true;
}

bool CBngInstance::ReadNamedTable(uint32_t id, std::string& name, std::vector<uint16_t>& words)
{
    return GetVariableNameById(*this, static_cast<int32_t>(id), name) && ReadValueArray16(*this, name, words);
}

bool CBngInstance::ReadConfiguration(const std::string& name)
{
    std::vector<uint32_t> config;
    if (!ReadValueArray32(*this, name, config) || config.size() != CONFIG_WORDS)
        return false;
    if (!ReadNamedTable(config[1], tableName, table) ||
        !GetVariableNameById(*this, static_cast<int32_t>(config[4]), mapName_) ||
        !GetVariableNameById(*this, static_cast<int32_t>(config[5]), activationName_) ||
        !ReadValueInt(*this, activationName_, activation_))
        return false;
    if (GetVariableClassStrict(*this, activationName_) == 0)
        activation_ = -1;
    if (!ReadNamedTable(config[2], inputsName_, inputsTable_) ||
        !ReadNamedTable(config[3], commandsName_, commandsTable_))
        return false;
    checkResult = CHECK_NOT_RECEIVED;
    BuildActiveInputs();
    BuildCommandCodes();
    return true;
}

bool CBngInstance::FromMachine(const std::string& name)
{
    int32_t flags = 0;
    return GetVariableFlags(*this, name, flags) &&
           (static_cast<uint32_t>(flags) & CLASS_BITS) == CLASS_FROM_MACHINE;
}

void CBngInstance::BuildActiveInputs()
{
    activeInputs_.clear();
    const MeasurementInputTable inputs(inputsTable_);
    if (!FromMachine(inputsName_) || !inputs.HoldsRecords())
        return;
    for (const auto& [id, classes] : inputs.Classes())
        activeInputs_[id] = (classes & CONNECTED_CLASSES) != 0;
}

void CBngInstance::BuildCommandCodes()
{
    commandCodes_.clear();
    std::vector<CommandConfigEntry> entries;
    if (!FromMachine(commandsName_) || !ReadCommandConfigTable(commandsTable_, entries))
        return;
    for (const CommandConfigEntry& entry : entries)
        commandCodes_.insert(entry.code);
}

int32_t CBngInstance::InputOf(size_t low, uint32_t unknownLine, std::vector<std::wstring>& lines)
{
    const int32_t input = PairInput(table, low);
    std::string name;
    if (input != -1 && !GetVariableNameById(*this, input, name))
        lines.push_back(LoadTextW(unknownLine));
    return input;
}

bool CBngInstance::IsInactive(int32_t input) const
{
    const auto found = activeInputs_.find(static_cast<uint32_t>(input));
    return input != -1 && found != activeInputs_.end() && !found->second;
}

bool CBngInstance::IsThrottle(int32_t input) const
{
    return input != -1 && std::find(throttleIds_.begin(), throttleIds_.end(), input) != throttleIds_.end();
}

void CBngInstance::ActivationFaults(int32_t vertical, int32_t horizontal, std::vector<std::wstring>& lines)
{
    if (vertical == -1 && horizontal == -1)
        lines.push_back(LoadTextW(IDS_NO_SCALE_INPUT));
    if (IsInactive(vertical))
        lines.push_back(LoadTextW(IDS_VERTICAL_INPUT_INACTIVE));
    if (IsInactive(horizontal))
        lines.push_back(LoadTextW(IDS_HORIZONTAL_INPUT_INACTIVE));
    const bool motorised =
        commandCodes_.count(MOTORISED_THROTTLE_0) != 0 || commandCodes_.count(MOTORISED_THROTTLE_1) != 0;
    if (motorised && (IsThrottle(vertical) || IsThrottle(horizontal)))
        lines.push_back(LoadTextW(IDS_INDEXED_ON_THROTTLE));
}

std::vector<std::wstring> CBngInstance::TableFaults()
{
    if (!CheckTableLength(table, TABLE_BYTES))
    {
        checkResult = CHECK_FORMAT_UNKNOWN;
        return {LoadTextW(IDS_TABLE_FORMAT_UNKNOWN)};
    }
    std::vector<std::wstring> lines;
    if (!std::equal(kHeader.begin(), kHeader.end(), table.begin() + 1))
        lines.push_back(LoadTextW(IDS_TABLE_STRUCTURE));
    const int32_t vertical = InputOf(VERTICAL_PAIR, IDS_VERTICAL_INPUT_UNKNOWN, lines);
    const int32_t horizontal = InputOf(HORIZONTAL_PAIR, IDS_HORIZONTAL_INPUT_UNKNOWN, lines);
    if (lines.empty() && activation_ > 0)
        ActivationFaults(vertical, horizontal, lines);
    checkResult = lines.empty() ? CHECK_OK : CHECK_ERRORS;
    return lines;
}

void CBngInstance::CheckHomogeneity()
{
    std::vector<std::wstring> lines;
    // A table of class 0 has not come from the machine: the last verdict stands.
    if (GetVariableClassStrict(*this, tableName) != 0)
    {
        lines = TableFaults();
        if (checkResult == CHECK_OK)
            SetErrorMark(*this, tableName, 0);
    }
    if (checkResult == CHECK_ERRORS || checkResult == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, tableName, 1, true);
    BindStateMapScales();
    PublishFaults(lines);
}

void CBngInstance::BindStateMapScales()
{
    if (checkResult < 0)
    {
        SetMapVerticalInput(*this, mapName_, -1);
        SetMapHorizontalInput(*this, mapName_, -1);
        return;
    }
    NotifyItemRefresh(*this, mapName_);
    SetMapVerticalInput(*this, mapName_, PairInput(table, VERTICAL_PAIR));
    SetMapHorizontalInput(*this, mapName_, PairInput(table, HORIZONTAL_PAIR));
}

int CBngInstance::RunEditDialog(const std::wstring& caption)
{
    CZorTableMapDialog dialog(plat::MainWindow(), *this, caption, kMapForm, table);
    return RunModal(dialog);
}

std::wstring CBngInstance::EditCaption()
{
    return TitleOf(mapName_) + L" " + GetMachineName(*this);
}

std::wstring CBngInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    return TitleOf(tableName);
}

bool CBngInstance::IsWatched(const std::string& name, int family)
{
    switch (family)
    {
    case WATCH_INPUTS:
        return name == inputsName_;
    case WATCH_COMMANDS:
        return name == commandsName_;
    case WATCH_ACTIVATION:
        return name == activationName_;
    default:
        return CStrategyInstance::IsWatched(name, family);
    }
}

bool CBngInstance::ReadObject(const std::string& name, int family)
{
    switch (family)
    {
    case WATCH_INPUTS:
        if (!ReadValueArray16(*this, name, inputsTable_))
            return false;
        BuildActiveInputs();
        return true;
    case WATCH_COMMANDS:
        if (!ReadValueArray16(*this, name, commandsTable_))
            return false;
        BuildCommandCodes();
        return true;
    case WATCH_ACTIVATION:
        return ReadValueInt(*this, name, activation_);
    default:
        return CStrategyInstance::ReadObject(name, family);
    }
}

void CBngInstance::FreeTables()
{
    table.clear();
    inputsTable_.clear();
    commandsTable_.clear();
    commandCodes_.clear();
    activeInputs_.clear();
}
