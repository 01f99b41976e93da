#include "SenInstance.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include <algorithm>
#include <optional>

using namespace vyrsen;

namespace
{

// The condition words of this module's rule texts, in the order of their words.
enum RuleWord : size_t
{
    CN0,
    CN1,
    CN2,
    CN3,
    CN4,
    CN5,
    CN6,
    CN7,
    CN8,
    CN9,
    RULE_WORD_COUNT,
};

// The two pairs of conditions, each a measurement identifier word and its mask word.
struct ConditionWords
{
    size_t id, mask;
};
constexpr ConditionWords kConditionA{CN0, CN1};
constexpr ConditionWords kConditionB{CN2, CN3};
constexpr ConditionWords kConditionC{CN4, CN5};
constexpr ConditionWords kConditionD{CN6, CN7};

uint32_t Word(const CRuleItem& rule, size_t word)
{
    return word < rule.conditionMasks.size() ? rule.conditionMasks[word] : 0;
}

// A pair of conditions: absent when neither is given, else whether every given one holds.
std::optional<bool> Pair(std::optional<bool> first, std::optional<bool> second)
{
    if (!first && !second)
        return std::nullopt;
    return first.value_or(true) && second.value_or(true);
}

} // namespace

const std::vector<std::string>& CSenInstance::RuleKeywords()
{
    static const std::vector<std::string> keywords{"CN0", "CN1", "CN2", "CN3", "CN4",
                                                   "CN5", "CN6", "CN7", "CN8", "CN9"};
    return keywords;
}

bool CSenInstance::LoadRuleSets(uint32_t firstId, uint32_t secondId)
{
    if (!LoadRuleText(*this, firstId, RuleKeywords(), ruleSet1))
        return false;
    if (LoadRuleText(*this, secondId, RuleKeywords(), ruleSet2))
        return true;
    ruleSet1.clear();
    return false;
}

bool CSenInstance::ConditionHolds(uint32_t id, uint32_t mask) const
{
    const auto found = std::find(measurementIds.begin(), measurementIds.end(), static_cast<int32_t>(id));
    if (found == measurementIds.end() || channelCodes.empty())
        return false;
    const auto m = static_cast<size_t>(found - measurementIds.begin());
    if (FindChannel(InputsRecordOf(m)[IN_CHANNEL]) < 0 || m >= allowedChannelKinds.size())
        return false;
    return (ChannelKindOf(m) & allowedChannelKinds[m] & mask) != 0;
}

bool CSenInstance::ConditionGiven(const CRuleItem& rule, size_t idWord, size_t maskWord) const
{
    return Word(rule, idWord) != 0 && ConditionHolds(Word(rule, idWord), Word(rule, maskWord));
}

bool CSenInstance::RuleHolds(const CRuleItem& rule, int32_t bank)
{
    auto condition = [&](const ConditionWords& words) -> std::optional<bool>
    {
        if (Word(rule, words.id) == 0)
            return std::nullopt;
        return ConditionGiven(rule, words.id, words.mask);
    };
    const std::optional<bool> ab = Pair(condition(kConditionA), condition(kConditionB));
    const std::optional<bool> cd = Pair(condition(kConditionC), condition(kConditionD));
    if ((ab || cd) && !ab.value_or(false) && !cd.value_or(false))
        return false;
    if (const uint32_t variable = Word(rule, CN8))
    {
        std::string name;
        int32_t value = 0;
        if (!GetVariableNameById(*this, static_cast<int32_t>(variable), name) ||
            !ReadValueInt(*this, name, value) || value == 0)
            return false;
    }
    const uint32_t bankBits = Word(rule, CN9);
    return (bankBits & static_cast<uint32_t>(bank)) == bankBits;
}

int32_t CSenInstance::BankValue()
{
    int32_t bank = 0;
    if (!bankValueName.empty() && !ReadValueInt(*this, bankValueName, bank))
        bank = 0;
    return bank;
}

void CSenInstance::ApplyRuleItems()
{
    if (checkResult < 0)
        return;
    // Copies: each request may open a failed request's message box.
    const RuleItems rules = ruleSet1;
    const int32_t bank = BankValue();
    for (const CRuleItem& rule : rules)
    {
        const int32_t holds = RuleHolds(rule, bank) ? 1 : 0;
        ApplyRuleItem(*this, rule, holds);
    }
}

void CSenInstance::SendHoldingRules(bool bankRulesOnly)
{
    const RuleItems rules = ruleSet1;
    const int32_t bank = BankValue();
    for (const CRuleItem& rule : rules)
    {
        if ((bankRulesOnly && Word(rule, CN9) == 0) || !RuleHolds(rule, bank))
            continue;
        for (const std::string& name : rule.datNames)
            SendDataItem(*this, name, std::nullopt);
    }
}

void CSenInstance::SendRuleItems()
{
    SendHoldingRules(false);
    conSendPending = 0;
    bankSendPending = 0;
}

void CSenInstance::SendBankRuleItems()
{
    SendHoldingRules(true);
    bankSendPending = 0;
}

void CSenInstance::ApplyResolutionMode()
{
    if (ruleSet2.empty())
        return;
    const CRuleItem rule = ruleSet2.front();
    resolutionMode = -1;
    if (checkResult >= 0)
    {
        if (ConditionGiven(rule, kConditionA.id, kConditionA.mask))
            resolutionMode = 1;
        else if (ConditionGiven(rule, kConditionB.id, kConditionB.mask))
            resolutionMode = 0;
    }
    for (const std::string& name : rule.datNames)
    {
        NotifyItemRefresh(*this, name);
        int32_t kind = -1;
        if (GetVariableKind(*this, name, kind) && kind == 0)
            NotifyValueRefresh(*this, name);
    }
}

// The rule items follow a changed object of the Calibset.
bool CSenInstance::RulesRefreshed(const std::string& name)
{
    (void)name;
    ApplyRuleItems();
    return true;
}

bool CSenInstance::BankValueRead(const std::string& name)
{
    (void)name;
    const bool sends = IsMachine() && conSendPending == 0;
    if (state & STATE_WRITING_MEASUREMENT_TABLE)
    {
        if (sends)
            bankSendPending = 1;
        return true;
    }
    if (!sends)
        return true;
    if (checkResult == CHECK_OK)
        SendBankRuleItems();
    else
        bankSendPending = 1;
    ApplyRuleItems();
    return true;
}

void CSenInstance::Connected(const std::string& name)
{
    (void)name;
    if (!(state & STATE_LOADED) || !IsMachine())
        return;
    if (checkResult == CHECK_OK)
        SendRuleItems();
    else
        conSendPending = 1;
}
