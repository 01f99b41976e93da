#include "LimInstance.h"

#include "LimConfiguration.h"
#include "LimControls.h"
#include "LimDialog.h"
#include "LimMapForms.h"
#include "LimTable.h"
#include "StringIds.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Strategy/TableMapDialog.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

#include <array>

namespace
{

// Instances from this index on work on a machine's own tables, which are never upgraded.
constexpr int32_t FIRST_ONLINE_INDEX = 8;

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.editCaption = IDS_LIMITER_CAPTION;
    return form;
}

// Which map each identifier pair of the table feeds, and on which scale.
struct Binding
{
    size_t map;
    bool vertical;
};
constexpr std::array<Binding, LIM_PAIR_COUNT> kBindings{{
    {0, false},
    {1, true},
    {1, false},
    {2, true},
    {2, false},
    {3, true},
    {3, false},
}};

} // namespace

CLimInstance::CLimInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

bool CLimInstance::ReadConfiguration(const std::string& name)
{
    configuration_.clear();
    kept_.clear();
    table.clear();
    tableName.clear();
    mapNames.clear();
    std::vector<uint32_t> words;
    if (!ReadValueArray32(*this, name, words))
        return false;
    auto copy = LimConfigurationCopy(words);
    if (!copy)
        return false;
    configuration_ = std::move(*copy);
    return ReadNames();
}

bool CLimInstance::ReadNames()
{
    std::string other;
    if (!GetVariableNameById(*this, LimConfigId(configuration_, LIM_ID_OTHER), other) ||
        !GetVariableNameById(*this, LimConfigId(configuration_, LIM_ID_TABLE), tableName) ||
        !ReadValueArray16(*this, tableName, table))
        return false;
    for (LimConfigWord map :
         {LIM_ID_CUTOFF_MAP, LIM_ID_PERMISSION_MAP, LIM_ID_MODIFICATION_MAP, LIM_ID_SLIDING_MAP})
    {
        std::string mapName;
        if (!GetVariableNameById(*this, LimConfigId(configuration_, map), mapName))
            return false;
        mapNames.push_back(mapName);
    }
    return true;
}

void CLimInstance::CheckHomogeneity()
{
    if (GetVariableClassStrict(*this, tableName) == 0)
    {
        PublishFaults({});
        return;
    }
    if (!kept_.empty() && index < FIRST_ONLINE_INDEX)
        UpgradeLimiterTable();
    if (!IsLimiterLayout(table))
    {
        checkResult = CHECK_FORMAT_UNKNOWN;
        PublishFaults({LoadTextW(IDS_LAYOUT_UNKNOWN)});
        return;
    }
    kept_ = table;
    const std::vector<std::wstring> lines = ContentFaults();
    if (lines.empty())
    {
        checkResult = CHECK_OK;
        SetErrorMark(*this, tableName, 0);
        BindScaleInputs();
    }
    else
    {
        checkResult = CHECK_ERRORS;
        SetErrorMark(*this, tableName, 1, true);
    }
    PublishFaults(lines);
}

void CLimInstance::UpgradeLimiterTable()
{
    if (IsLimiterLayout(table))
        return;
    const auto upgraded = UpgradedLimiterTable(table);
    WriteOwnTable(upgraded ? *upgraded : kept_);
}

void CLimInstance::WriteOwnTable(const std::vector<uint16_t>& words)
{
    state |= STATE_SKIP_ECHO;
    if (WriteValueArray16(*this, tableName, words))
    {
        table = words;
        return;
    }
    // Nothing was written: the table keeps its layout, and its next change is a real one.
    state &= ~STATE_SKIP_ECHO;
}

std::vector<std::wstring> CLimInstance::ContentFaults()
{
    std::vector<std::wstring> lines;
    if (!HasLimiterDirectory(table))
        lines.push_back(LoadTextW(IDS_DIRECTORY_WRONG));
    const uint16_t target = LimWord(table, LIM_TARGET);
    if ((target & ~LimAllowedTargets(configuration_)) != 0)
        lines.push_back(LoadTextW(IDS_TARGET_NOT_ALLOWED));
    if (target == 0)
        lines.push_back(LoadTextW(IDS_TARGET_WRONG));
    for (size_t pair = 0; pair < LIM_PAIR_COUNT; ++pair)
    {
        std::string name;
        const size_t low = LimPairWord(pair);
        if (PairInput(table, low) != -1 &&
            !GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, low)), name))
            lines.push_back(LoadTextW(IDS_INPUT_UNKNOWN + static_cast<uint32_t>(pair)));
    }
    return lines;
}

void CLimInstance::BindScaleInputs()
{
    for (size_t pair = 0; pair < LIM_PAIR_COUNT; ++pair)
    {
        const Binding& binding = kBindings[pair];
        if (binding.map >= mapNames.size())
            continue;
        const int32_t input = PairInput(table, LimPairWord(pair));
        if (binding.vertical)
            SetMapVerticalInput(*this, mapNames[binding.map], input);
        else
            SetMapHorizontalInput(*this, mapNames[binding.map], input);
    }
}

int CLimInstance::RunEditDialog(const std::wstring& caption)
{
    CZorCalLimDialog dialog(plat::MainWindow(), *this, caption, configuration_, table);
    return RunModal(dialog);
}

int CLimInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    CZorTableMapDialog dialog(plat::MainWindow(), *this, caption, LimMapForm(map), table);
    return RunModal(dialog);
}
