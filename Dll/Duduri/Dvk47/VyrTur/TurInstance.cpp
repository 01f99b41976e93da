#include "TurInstance.h"

#include "PackTable.h"
#include "StringIds.h"
#include "TurControls.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportTitles.h"
#include "Framework/Strategy/TableMapDialog.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

// Instances from this index on work on a machine's own tables, which are never repaired.
constexpr int32_t FIRST_ONLINE_INDEX = 8;
// A pack in the configuration: five maps and its table.
constexpr size_t GROUP_WORDS = PACK_MAP_COUNT + 1;
// The maps in the order their inputs are told to the host.
constexpr std::array<size_t, PACK_MAP_COUNT> kPushOrder{3, 2, 1, 0, 4};

StrategyForm Form()
{
    StrategyForm form;
    form.texts.notReceived = IDS_NOT_RECEIVED;
    form.texts.reportTitle = IDS_REPORT_CAPTION;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.userLists = USER_LIST_COUNT;
    return form;
}

TableMapForm PackMapForm(size_t map)
{
    const size_t vertical = PackVerticalWord(map);
    return {{IDD_MAP_INPUTS, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL, IDS_NO_DATA},
            kPackDirectory,
            vertical,
            vertical + 2,
            0,
            true};
}

} // namespace

CTurInstance::CTurInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

bool CTurInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    checkPack_ = echoPack_ = deferredPack_ = -1;
    std::vector<uint32_t> words;
    if (ReadValueArray32(*this, name, words) && ReadPacks(words))
        return true;
    FreeTables();
    return false;
}

bool CTurInstance::ReadPacks(const std::vector<uint32_t>& words)
{
    if (words.size() <= 1 || (words.size() - 1) % GROUP_WORDS != 0)
        return false;
    for (size_t first = 1; first < words.size(); first += GROUP_WORDS)
    {
        for (size_t j = 0; j <= PACK_MAP_COUNT; ++j)
        {
            std::string found;
            if (!GetVariableNameById(*this, static_cast<int32_t>(words[first + j]), found))
                return false;
            (j < PACK_MAP_COUNT ? mapNames : packTableNames_).push_back(found);
        }
        packTables_.emplace_back();
        keptTables_.emplace_back();
        if (!ReadValueArray16(*this, packTableNames_.back(), packTables_.back()))
            return false;
        packResults_.push_back(CHECK_NOT_RECEIVED);
    }
    return true;
}

void CTurInstance::FreeTables()
{
    packResults_.clear();
    packTables_.clear();
    keptTables_.clear();
    packTableNames_.clear();
    mapNames.clear();
}

void CTurInstance::CheckHomogeneity()
{
    if (checkPack_ >= 0)
    {
        CheckPack(static_cast<size_t>(checkPack_));
        return;
    }
    for (size_t p = 0; p < packTables_.size(); ++p)
        CheckPack(p);
}

void CTurInstance::CheckPack(size_t p)
{
    if (p >= packTables_.size())
        return;
    const std::string& name = packTableNames_[p];
    std::vector<std::wstring> lines;
    if (GetVariableClassStrict(*this, name) != 0)
    {
        packResults_[p] = FormatStep(p, lines);
        if (packResults_[p] != CHECK_FORMAT_UNKNOWN)
            packResults_[p] = InputsStep(p, lines);
        if (packResults_[p] == CHECK_OK)
            SetErrorMark(*this, name, 0);
        else
            SetErrorMark(*this, name, 1, true);
    }
    PushMapScales(p);
    std::wstring text;
    for (const std::wstring& line : lines)
        text += (text.empty() ? L"" : L"\n") + line;
    if (auto* slotted = dynamic_cast<CZorReport*>(report.get()))
        slotted->SetText(static_cast<int>(p), text);
}

int CTurInstance::FormatStep(size_t p, std::vector<std::wstring>& lines)
{
    if (!keptTables_[p].empty() && index < FIRST_ONLINE_INDEX)
        RepairPackTable(p);
    const std::vector<uint16_t>& pack = packTables_[p];
    if (!IsPackLayout(pack))
    {
        lines.push_back(LoadTextW(IDS_LAYOUT_UNKNOWN));
        return CHECK_FORMAT_UNKNOWN;
    }
    keptTables_[p] = pack;
    if (!HasPackDirectory(pack))
    {
        lines.push_back(LoadTextW(IDS_DIRECTORY_WRONG));
        return CHECK_FORMAT_UNKNOWN;
    }
    return CHECK_OK;
}

int CTurInstance::InputsStep(size_t p, std::vector<std::wstring>& lines)
{
    const uint32_t offered =
        userLists[LST_SEL] | userLists[LST_RME] | userLists[LST_RXC] | userLists[LST_RYC];
    int result = CHECK_OK;
    for (size_t k = 0; k < PACK_INPUT_COUNT; ++k)
    {
        const size_t low = PACK_FIRST_INPUT + 2 * k;
        if (PairInput(packTables_[p], low) == -1)
            continue;
        std::string input;
        int32_t mask = 0;
        if (GetVariableNameById(*this, static_cast<int32_t>(PairValue(packTables_[p], low)), input) &&
            GetCategoryMask(*this, input, mask) && (static_cast<uint32_t>(mask) & offered) != 0)
            continue;
        lines.push_back(LoadTextW(IDS_INPUT_UNKNOWN + static_cast<uint32_t>(k)));
        result = CHECK_ERRORS;
    }
    return result;
}

void CTurInstance::RepairPackTable(size_t p)
{
    if (IsPackLayout(packTables_[p]))
        return;
    const auto upgraded = UpgradedPackTable(packTables_[p], keptTables_[p]);
    WritePackTable(p, upgraded ? *upgraded : keptTables_[p]);
}

void CTurInstance::WritePackTable(size_t p, const std::vector<uint16_t>& words)
{
    state |= STATE_SKIP_ECHO;
    echoPack_ = static_cast<int>(p);
    if (WriteValueArray16(*this, packTableNames_[p], words))
    {
        packTables_[p] = words;
        return;
    }
    // Nothing was written: the table keeps its layout, and its next change is a real one.
    state &= ~STATE_SKIP_ECHO;
    echoPack_ = -1;
}

void CTurInstance::PushMapScales(size_t p)
{
    const bool valid = packResults_[p] == CHECK_OK;
    const std::array<size_t, PACK_MAP_COUNT> plain{0, 1, 2, 3, 4};
    for (size_t j : valid ? kPushOrder : plain)
    {
        const std::string map = GetMapName(PACK_MAP_COUNT * p + j);
        const size_t vertical = PackVerticalWord(j);
        SetMapVerticalInput(*this, map, valid ? PairInput(packTables_[p], vertical) : -1);
        SetMapHorizontalInput(*this, map, valid ? PairInput(packTables_[p], vertical + 2) : -1);
    }
}

bool CTurInstance::AllPacksValid() const
{
    return std::none_of(
        packResults_.begin(), packResults_.end(),
        [](int result) { return result == CHECK_ERRORS || result == CHECK_FORMAT_UNKNOWN; });
}

int CTurInstance::FindPack(const std::string& name) const
{
    const auto found = std::find(packTableNames_.begin(), packTableNames_.end(), name);
    return found == packTableNames_.end() || name.empty() ? -1
                                                          : static_cast<int>(found - packTableNames_.begin());
}

std::string CTurInstance::GetMapName(size_t k) const
{
    return k < mapNames.size() ? mapNames[k] : std::string();
}

bool CTurInstance::IsWatched(const std::string& name, int family)
{
    return family == WATCH_TABLE && FindPack(name) >= 0;
}

bool CTurInstance::TakeEcho(const std::string& name, int family)
{
    if (family != WATCH_TABLE || !(state & STATE_SKIP_ECHO) || FindPack(name) != echoPack_)
        return false;
    state &= ~STATE_SKIP_ECHO;
    echoPack_ = -1;
    return true;
}

bool CTurInstance::ReadObject(const std::string& name, int family)
{
    const int p = FindPack(name);
    if (family != WATCH_TABLE || p < 0 || !ReadValueArray16(*this, name, packTables_[static_cast<size_t>(p)]))
        return false;
    checkPack_ = p;
    return true;
}

bool CTurInstance::CheckHeld() const
{
    return deferredPack_ >= 0 && checkPack_ == deferredPack_;
}

bool CTurInstance::FindActionTarget(int kind)
{
    (void)kind;
    // The action is named after its map, behind one leading character.
    const auto found = actionName.empty() ? mapNames.end()
                                          : std::find(mapNames.begin(), mapNames.end(), actionName.substr(1));
    if (found == mapNames.end())
        return false;
    actionMap = static_cast<size_t>(found - mapNames.begin());
    actionPack_ = deferredPack_ = static_cast<int>(actionMap / PACK_MAP_COUNT);
    checkResult = packResults_.at(static_cast<size_t>(actionPack_));
    return true;
}

std::wstring CTurInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    return TitleOf(packTableNames_.at(static_cast<size_t>(actionPack_)));
}

int CTurInstance::RunEditDialog(const std::wstring& caption)
{
    // The module's one action is the map action: no export begins an edit.
    (void)caption;
    return plat::IDCANCEL;
}

int CTurInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    (void)caption;
    const size_t p = static_cast<size_t>(actionPack_);
    std::wstring title = TitleOf(packTableNames_.at(p));
    if (title.empty())
        title = LoadTextW(IDS_PACK_CAPTION);
    CZorTableMapDialog dialog(plat::MainWindow(), *this, title + L" - " + GetMachineName(*this),
                              PackMapForm(map % PACK_MAP_COUNT), packTables_.at(p));
    return RunModal(dialog);
}

void CTurInstance::WriteEditedTable(const std::vector<uint16_t>& edited)
{
    const size_t p = static_cast<size_t>(actionPack_);
    if (p >= packTables_.size())
        return;
    CStrategyInstance::WriteEditedTable(packTableNames_[p], packTables_[p], edited);
    deferredPack_ = -1;
}

void CTurInstance::CancelPackAction(const std::string& name)
{
    if ((state & RunningBits()) && name == actionName)
    {
        checkPack_ = actionPack_;
        deferredPack_ = -1;
    }
    CancelAction(name);
}

std::unique_ptr<CZorReportBase> CTurInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    return ItemSlotsReport(*this, caption, ReportForm{IDD_REPORT, IDC_REPORT_LIST}, packTableNames_,
                           withSlots);
}
