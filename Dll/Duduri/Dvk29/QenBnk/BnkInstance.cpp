#include "BnkInstance.h"

#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/ModuleApp.h"
#include "Framework/Tables/TableChecks.h"

#include <algorithm>

namespace
{

constexpr size_t MIN_CONFIG_BYTES = 24;
constexpr size_t FIRST_PAIR_WORD = 5;
constexpr size_t MIN_MAP_WORDS = 9;
// The rule text's condition keywords; its records name data items only (DAT).
const std::vector<std::string> kConditionKeywords{"CN0", "CN1", "CN2"};

std::optional<size_t> Find(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<size_t>(found - names.begin());
}

} // namespace

CBnkInstance::CBnkInstance(int32_t index, CModuleApp& app) : CModuleInstance(index, app) {}

bool CBnkInstance::Later(Step step, const std::string& name)
{
    const auto slot = static_cast<uint32_t>(index);
    if (!app->Reentered(slot))
        return false;
    app->RecordStep(slot,
                    [owner = app, slot, step, name]
                    {
                        if (auto* inst = dynamic_cast<CBnkInstance*>(owner->InstanceAt(slot)))
                            (inst->*step)(name);
                    });
    return true;
}

void CBnkInstance::RunSet(const std::string& name)
{
    if (Later(&CBnkInstance::RunSet, name) || (bankState & (BANKS_LOADED | BANKS_BUSY)))
        return;
    bankState = BANKS_BUSY;
    runName = name;
    ReadMachineName(*this);
    if (!LoadBankConfiguration(name))
    {
        ShowMachineMessage(*this, IDS_LOAD_FAILED, MB_ERROR);
        EndAction(*this, name);
        bankState = 0;
        return;
    }
    bankState = BANKS_LOADED;
    MirrorAllItems();
    ApplyRuleItems();
}

void CBnkInstance::CloseSet(const std::string& name)
{
    if (Later(&CBnkInstance::CloseSet, name) || name != runName || !(bankState & BANKS_LOADED))
        return;
    bankState = BANKS_BUSY;
    ruleItems.clear();
    ForgetPairs();
    bankState = 0;
}

bool CBnkInstance::LoadBankConfiguration(const std::string& name)
{
    std::vector<uint32_t> config;
    if (!ReadValueArray32(*this, name, config) || config.size() * 4 < MIN_CONFIG_BYTES ||
        config.size() % 2 == 0)
        return false;
    auto nameOf = [&](size_t word, std::string& out)
    { return GetVariableNameById(*this, static_cast<int32_t>(config[word]), out); };
    if (!nameOf(2, sensorTableName) || !ReadSensorTable() || !nameOf(3, commandTableName) ||
        !ReadCommandTable() || !nameOf(4, engineTableName) || !ReadEngineTable())
        return false;
    if (!LoadRuleText(*this, config[1], kConditionKeywords, ruleItems, {}, RuleNames::DataOnly))
        return false;
    return LoadPairs(config);
}

bool CBnkInstance::LoadPairs(const std::vector<uint32_t>& config)
{
    ForgetPairs();
    for (size_t word = FIRST_PAIR_WORD; word + 1 < config.size(); word += 2)
    {
        std::string first, second;
        if (!GetVariableNameById(*this, static_cast<int32_t>(config[word]), first) ||
            !GetVariableNameById(*this, static_cast<int32_t>(config[word + 1]), second))
        {
            ruleItems.clear();
            ForgetPairs();
            return false;
        }
        if (!Usable(first) || !Usable(second))
            continue;
        firstBankItems.push_back(first);
        secondBankItems.push_back(second);
        mapEcho.push_back(0);
        titleEcho.push_back(0);
        helpEcho.push_back(0);
    }
    return true;
}

bool CBnkInstance::Usable(const std::string& item)
{
    int32_t attr12 = 0, attr10 = 0;
    return GetVarAttr12(*this, item, attr12) && attr12 != 0 && GetVarAttr10(*this, item, attr10) &&
           attr10 != 0;
}

void CBnkInstance::ForgetPairs()
{
    firstBankItems.clear();
    secondBankItems.clear();
    mapEcho.clear();
    titleEcho.clear();
    helpEcho.clear();
}

std::optional<size_t> CBnkInstance::FindFirstBankItem(const std::string& name) const
{
    return Find(firstBankItems, name);
}

std::optional<size_t> CBnkInstance::FindSecondBankItem(const std::string& name) const
{
    return Find(secondBankItems, name);
}

std::optional<std::pair<size_t, bool>> CBnkInstance::FindPair(const std::string& name) const
{
    if (const auto second = FindSecondBankItem(name))
        return std::pair{*second, true};
    if (const auto first = FindFirstBankItem(name))
        return std::pair{*first, false};
    return std::nullopt;
}

bool CBnkInstance::TakeEcho(std::vector<uint32_t>& echo, size_t pair)
{
    if (pair >= echo.size() || echo[pair] == 0)
        return false;
    echo[pair] = 0;
    return true;
}

void CBnkInstance::MirrorAllItems()
{
    for (size_t p = 0; p < firstBankItems.size() && p < secondBankItems.size(); ++p)
    {
        const std::string first = firstBankItems[p], second = secondBankItems[p];
        CopyItemMap(p, first, second);
        CopyItemTexts(TextKind::Titles, p, first, second);
        CopyItemTexts(TextKind::Helps, p, first, second);
    }
}

bool CBnkInstance::CopyItemMap(size_t pair, const std::string& from, const std::string& to)
{
    std::vector<uint16_t> words;
    if (!ReadValueArray16(*this, from, words) || words.size() < MIN_MAP_WORDS || !CheckMapTable(words) ||
        pair >= mapEcho.size())
        return false;
    mapEcho[pair] = 1;
    if (WriteValueArray16(*this, to, words))
        return true;
    if (pair < mapEcho.size())
        mapEcho[pair] = 0;
    return false;
}

bool CBnkInstance::CopyItemTexts(TextKind kind, size_t pair, const std::string& from, const std::string& to)
{
    std::vector<uint32_t>& echo = kind == TextKind::Titles ? titleEcho : helpEcho;
    const TextList list = kind == TextKind::Titles ? TextList::A : TextList::B;
    std::vector<std::string> texts;
    if (!GetAllTexts(*this, from, 0, texts, list) || pair >= echo.size())
        return false;
    echo[pair] = 1;
    if (SetAllTexts(*this, to, texts, kind == TextKind::Titles ? TextListWrite::A : TextListWrite::B))
        return true;
    if (pair < echo.size())
        echo[pair] = 0;
    return false;
}

void CBnkInstance::OnItemMapChanged(const std::string& name)
{
    if (Later(&CBnkInstance::OnItemMapChanged, name) || !(bankState & BANKS_LOADED))
        return;
    const auto pair = FindPair(name);
    if (!pair || TakeEcho(mapEcho, pair->first) || !HasChanged(*this, name))
        return;
    const auto [p, second] = *pair;
    const std::string first = firstBankItems[p], twin = secondBankItems[p];
    if (!second)
    {
        CopyItemMap(p, first, twin);
        return;
    }
    // The first bank's copy goes to a connected machine; the second bank's stays in the Calibset.
    if (CopyItemMap(p, twin, first) && IsMachine())
        TransmitVariable(*this, first);
}

void CBnkInstance::OnItemStateChanged(const std::string& name)
{
    if (Later(&CBnkInstance::OnItemStateChanged, name) || !(bankState & BANKS_LOADED))
        return;
    const auto p = FindFirstBankItem(name);
    int32_t flag = 0;
    if (!p || *p >= secondBankItems.size() || !GetStateFlag(*this, name, flag))
        return;
    SetStateFlag(*this, secondBankItems[*p], flag);
}

void CBnkInstance::OnItemTitlesChanged(const std::string& name)
{
    if (!Later(&CBnkInstance::OnItemTitlesChanged, name))
        OnItemTextsChanged(TextKind::Titles, name);
}

void CBnkInstance::OnItemHelpsChanged(const std::string& name)
{
    if (!Later(&CBnkInstance::OnItemHelpsChanged, name))
        OnItemTextsChanged(TextKind::Helps, name);
}

void CBnkInstance::OnItemTextsChanged(TextKind kind, const std::string& name)
{
    if (!(bankState & BANKS_LOADED))
        return;
    const auto pair = FindPair(name);
    if (!pair || TakeEcho(kind == TextKind::Titles ? titleEcho : helpEcho, pair->first))
        return;
    const auto [p, second] = *pair;
    const std::string first = firstBankItems[p], twin = secondBankItems[p];
    if (second)
        CopyItemTexts(kind, p, twin, first);
    else
        CopyItemTexts(kind, p, first, twin);
}
