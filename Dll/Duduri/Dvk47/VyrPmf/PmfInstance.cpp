#include "PmfInstance.h"

#include "PmfControls.h"
#include "PmfMapDialog.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

constexpr size_t CONFIG_WORDS = 14;
constexpr size_t FIRST_MAP_WORD = 4;
constexpr size_t TABLE_BYTES = 16;
// The two configuration codes of a fuel pressure command.
constexpr uint16_t FUEL_PRESSURE_COMMAND = 0x2006, FUEL_PRESSURE_COMMAND_ALT = 0x4001;
const std::vector<uint16_t> kHeader{2, 3, 5};
// The action modes of the four maps a scale action may target, in mapNames' order.
constexpr uint32_t kActionModes[] = {0, 0x8000, 1, 0x8001};

constexpr const char* kFixedNames[FIXED_VARIABLES] = {
    "ENGINE_RPMMES_0", "PRS_HFUEL_0",    "PRS_HFUEL_1",    "PRS_LFUEL_0",    "PRS_LFUEL_1",
    "DIF_PRSHFUEL_0",  "DIF_PRSHFUEL_1", "DIF_PRSLFUEL_0", "DIF_PRSLFUEL_1",
};

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.userLists = 0;
    form.requiredUserLists = 0;
    return form;
}

} // namespace

CPmfInstance::CPmfInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form())
{
    fixedIds_.fill(-1);
    Watch({WATCH_SENSORS, [this](const std::string& name) { return name == sensorTableName_; },
           [this](const std::string&)
           {
               ReadSensorFlags();
               return true;
           }});
    Watch({WATCH_COMMANDS, [this](const std::string& name) { return name == commandTableName_; },
           [this](const std::string&)
           {
               ReadCommandFlag();
               return true;
           }});
    Watch({.family = WATCH_PID_MAPS,
           .watches = [this](const std::string& name)
           { return name == GuardedMapName(0) || name == GuardedMapName(1); },
           .read = [this](const std::string& name) { return RefreshSavedMap(name); },
           .check = false});
}

void CPmfInstance::OnFuelTableChanged(const std::string& name)
{
    if ((state & STATE_LOADED) && (importFlags & IMPORT_RUNNING) && name == tableName)
        importFlags |= IMPORT_TABLE;
    OnTableChanged(name);
}

const char* FixedName(FixedVariable variable)
{
    return variable < FIXED_VARIABLES ? kFixedNames[variable] : "";
}

FixedVariable CPmfInstance::PressureDifference(int rail) const
{
    const bool low = (configFlags & PMF_LOW_PRESSURE) != 0;
    const size_t first = low ? VAR_DIF_LFUEL_0 : VAR_DIF_HFUEL_0;
    return static_cast<FixedVariable>(first + (rail == 0 ? 0 : 1));
}

std::string CPmfInstance::GetPidMapName(uint32_t mode) const
{
    const auto* found = std::find(std::begin(kActionModes), std::end(kActionModes), mode);
    if (found == std::end(kActionModes))
        return {};
    const auto k = static_cast<size_t>(found - std::begin(kActionModes));
    return k < mapNames.size() ? mapNames[k] : std::string();
}

bool CPmfInstance::ReloadHostValues()
{
    importFlags = 0;
    CStrategyInstance::ReloadHostValues();
    configFlags = 0;
    fixedIds_.fill(-1);
    for (size_t k = 0; k < FIXED_VARIABLES; ++k)
        if (!GetVariableId(*this, kFixedNames[k], fixedIds_[k]))
            return false;
    return true;
}

bool CPmfInstance::ReadConfiguration(const std::string& name)
{
    std::vector<uint32_t> config;
    if (!ReadValueArray32(*this, name, config) || config.size() != CONFIG_WORDS)
        return false;
    auto nameOf = [&](size_t word, std::string& out)
    { return GetVariableNameById(*this, static_cast<int32_t>(config[word]), out); };
    if (!nameOf(1, sensorTableName_) || !nameOf(2, commandTableName_) || !nameOf(3, tableName) ||
        !ReadValueArray16(*this, tableName, table))
        return false;
    for (size_t k = 0; k < pidMaps_.size(); ++k)
    {
        std::vector<uint16_t> words;
        std::vector<uint16_t>& into = k == 0 ? savedDifferentialMap : k == 2 ? savedIntegralMap : words;
        if (!nameOf(FIRST_MAP_WORD + k, pidMaps_[k]) || !ReadValueArray16(*this, pidMaps_[k], into))
            return false;
    }
    mapNames.assign(pidMaps_.begin(), pidMaps_.begin() + 4);
    checkResult = CHECK_NOT_RECEIVED;
    ReadSensorFlags();
    ReadCommandFlag();
    return true;
}

void CPmfInstance::ReadSensorFlags()
{
    configFlags &= ~(PMF_LOW_PRESSURE | PMF_HIGH_PRESSURE);
    std::vector<uint16_t> words;
    if (GetVariableClassStrict(*this, sensorTableName_) != 1 ||
        !ReadValueArray16(*this, sensorTableName_, words))
        return;
    const MeasurementInputTable inputs(words);
    if (!inputs.HoldsRecords())
        return;
    for (size_t k = 0; k < inputs.Count(); ++k)
    {
        const auto input = inputs.Record(k);
        if (!input || (ChannelClass(input->channel) & CONNECTED_CLASSES) == 0)
            continue;
        if (input->measurementId == static_cast<uint32_t>(fixedIds_[VAR_HFUEL_0]))
            configFlags |= PMF_HIGH_PRESSURE;
        if (input->measurementId == static_cast<uint32_t>(fixedIds_[VAR_LFUEL_0]))
            configFlags |= PMF_LOW_PRESSURE;
    }
    if (configFlags & PMF_HIGH_PRESSURE)
        configFlags &= ~PMF_LOW_PRESSURE;
}

void CPmfInstance::ReadCommandFlag()
{
    configFlags &= ~PMF_COMMAND;
    std::vector<uint16_t> words;
    if (GetVariableClassStrict(*this, commandTableName_) != 1 ||
        !ReadValueArray16(*this, commandTableName_, words))
        return;
    const CommandConfigTable commands(words);
    if (commands.HoldsRecords() && commands.HasCode({FUEL_PRESSURE_COMMAND, FUEL_PRESSURE_COMMAND_ALT}))
        configFlags |= PMF_COMMAND;
}

bool CPmfInstance::Configured() const
{
    return configFlags == (PMF_COMMAND | PMF_LOW_PRESSURE) ||
           configFlags == (PMF_COMMAND | PMF_HIGH_PRESSURE);
}

std::vector<std::wstring> CPmfInstance::TableFaults()
{
    checkResult = CHECK_FORMAT_UNKNOWN;
    if (!CheckTableLength(table, TABLE_BYTES))
        return {LoadTextW(IDS_TABLE_FORMAT_UNKNOWN)};
    if (!std::equal(kHeader.begin(), kHeader.end(), table.begin() + 1))
        return {LoadTextW(IDS_TABLE_STRUCTURE)};
    std::vector<std::wstring> lines;
    const auto unknown = [&](size_t low)
    {
        const int32_t input = PairInput(table, low);
        return input != -1 && input != fixedIds_[VAR_RPM];
    };
    if (Configured() && unknown(PMF_DIFFERENTIAL_INPUT))
        lines.push_back(LoadTextW(IDS_DIFFERENTIAL_INPUT_UNKNOWN));
    if (Configured() && unknown(PMF_INTEGRAL_INPUT))
        lines.push_back(LoadTextW(IDS_INTEGRAL_INPUT_UNKNOWN));
    checkResult = lines.empty() ? CHECK_OK : CHECK_ERRORS;
    return lines;
}

void CPmfInstance::CheckHomogeneity()
{
    if (!(importFlags & IMPORT_RUNNING))
        savedFuelTable = table;
    std::vector<std::wstring> lines;
    // A table of class 0 has not come from the machine: the last verdict stands.
    const bool tested = GetVariableClassStrict(*this, tableName) != 0;
    if (tested)
    {
        lines = TableFaults();
        if (checkResult == CHECK_OK)
            SetErrorMark(*this, tableName, 0);
    }
    if (checkResult == CHECK_ERRORS || checkResult == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, tableName, 1, true);
    PublishFaults(lines);
    PushScaleInputs(tested && checkResult == CHECK_OK);
}

void CPmfInstance::PushScaleInputs(bool valid)
{
    if (!valid || !Configured())
    {
        for (size_t rail = 0; rail < 2; ++rail)
            for (size_t kind = 0; kind < 5; ++kind)
                SetMapHorizontalInput(*this, pidMaps_[2 * kind + rail], -1);
        return;
    }
    const bool high = (configFlags & PMF_HIGH_PRESSURE) != 0;
    for (size_t rail = 0; rail < 2; ++rail)
    {
        const int32_t difference = fixedIds_[(high ? VAR_DIF_HFUEL_0 : VAR_DIF_LFUEL_0) + rail];
        for (size_t kind = 0; kind < 2; ++kind)
        {
            const size_t low = kind == 0 ? PMF_DIFFERENTIAL_INPUT : PMF_INTEGRAL_INPUT;
            const bool engineSpeed = low < table.size() && table[low] != 0;
            SetMapHorizontalInput(*this, pidMaps_[2 * kind + rail],
                                  engineSpeed ? fixedIds_[VAR_RPM] : difference);
        }
    }
    for (size_t kind = 2; kind < 5; ++kind)
        for (size_t rail = 0; rail < 2; ++rail)
            SetMapHorizontalInput(*this, pidMaps_[2 * kind + rail],
                                  fixedIds_[(high ? VAR_HFUEL_0 : VAR_LFUEL_0) + rail]);
}

int CPmfInstance::RunEditDialog(const std::wstring& caption)
{
    // The module's one action is the map scale input choice.
    (void)caption;
    return plat::IDCANCEL;
}

int CPmfInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    CPmfMapDialog dialog(plat::MainWindow(), *this, caption, table, kActionModes[map]);
    return RunModal(dialog);
}

bool CPmfInstance::RefreshSavedMap(const std::string& name)
{
    bool read = true;
    for (size_t k = 0; k < 2; ++k)
        if (name == GuardedMapName(k))
            read = ReadValueArray16(*this, name, SavedMap(k)) && read;
    return read;
}

void CPmfInstance::FreeTables()
{
    table.clear();
    savedFuelTable.clear();
    savedDifferentialMap.clear();
    savedIntegralMap.clear();
}
