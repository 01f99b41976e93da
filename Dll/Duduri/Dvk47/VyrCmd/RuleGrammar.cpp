#include "RuleGrammar.h"

#include <optional>

namespace vyrcmd
{

namespace
{

constexpr const char* kConditionKeywords[RULE_CONDITION_COUNT] = {
    "CN0", "CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CN7", "CN8", "CN9",
    "CNA", "CNB", "CNC", "CND", "CNE", "CNF", "CNG", "CNH", "CNI",
};

std::optional<size_t> ConditionOf(const std::string& token)
{
    for (size_t i = 0; i < RULE_CONDITION_COUNT; ++i)
        if (token == kConditionKeywords[i])
            return i;
    return std::nullopt;
}

// The list and the host's test for a name keyword, or null for any other token.
struct NameClause
{
    std::vector<std::string> CRuleItem::*names;
    const std::function<bool(const std::string&)>* known;
};

std::optional<NameClause> NameClauseOf(const std::string& token, const RuleNameFilter& filter)
{
    if (token == "FNC")
        return NameClause{&CRuleItem::fncNames, &filter.fnc};
    if (token == "SUP")
        return NameClause{&CRuleItem::supNames, &filter.sup};
    if (token == "DAT")
        return NameClause{&CRuleItem::datNames, &filter.dat};
    return std::nullopt;
}

// "= name" after a name keyword, into the last item when the host knows the name; token then
// holds the token after the clause (empty at the end of the text).
bool ParseNameClause(CTokenCursor& cursor, const NameClause& clause, RuleItems& items, std::string& token)
{
    if (items.empty())
        return false;
    NextTokenAfterLast(cursor, token);
    if (TestEqualsToken(token) != 0)
        return false;
    std::string name;
    if (!NextTokenAfterLast(cursor, name))
        return false;
    if (*clause.known && (*clause.known)(name))
        (items.back().*clause.names).push_back(name);
    NextTokenAfterLast(cursor, token);
    return true;
}

bool ParseItems(CTokenCursor& cursor, const ValueItemResolver& resolve, const RuleNameFilter& known,
                RuleItems& items)
{
    std::string token;
    if (!NextToken(0, cursor, 0, 0, token))
        return true;
    bool itemOpen = false;
    while (!token.empty())
    {
        if (const std::optional<size_t> condition = ConditionOf(token))
        {
            if (!itemOpen)
                items.emplace_back();
            itemOpen = true;
            if (!ParseValueList(token, cursor, resolve, items.back().conditions[*condition]))
                return false;
            continue;
        }
        const std::optional<NameClause> clause = NameClauseOf(token, known);
        if (!clause || !ParseNameClause(cursor, *clause, items, token))
            return false;
        itemOpen = false;
    }
    return true;
}

uint32_t ClassOf(const RuleContext& context, uint32_t measurement)
{
    const auto found = context.measurementClasses.find(measurement);
    return found == context.measurementClasses.end() ? 0xFFFFFFFF : found->second;
}

bool MeasurementFits(const RuleContext& context, uint32_t measurement, uint32_t mask)
{
    return measurement == 0 || (ClassOf(context, measurement) & mask) != 0;
}

bool Configured(const RuleContext& context, uint32_t code)
{
    return context.configuredCodes.count(code) != 0;
}

// One of the two groups: a measurement and its class mask, codes of which one must be
// configured, a code that must be and two that must not.
struct RuleGroup
{
    size_t measurement, mask;
    std::array<size_t, 3> anyOf;
    size_t required;
    std::array<size_t, 2> excluded;
};

constexpr RuleGroup kGroupA{CN4, CN5, {CN0, CN1, CN2}, CN3, {CNC, CND}};
constexpr RuleGroup kGroupB{CNA, CNB, {CN6, CN7, CN8}, CN9, {CNE, CNF}};

bool GroupHolds(const CRuleItem& item, const RuleContext& context, const RuleGroup& group)
{
    const auto& c = item.conditions;
    if (!MeasurementFits(context, c[group.measurement], c[group.mask]))
        return false;
    bool anyConfigured = false;
    for (size_t word : group.anyOf)
        anyConfigured = anyConfigured || (c[word] != 0 && Configured(context, c[word]));
    if (!anyConfigured)
        return false;
    if (c[group.required] != 0 && !Configured(context, c[group.required]))
        return false;
    for (size_t word : group.excluded)
        if (c[word] != 0 && Configured(context, c[word]))
            return false;
    return true;
}

} // namespace

bool ParseRuleTokens(CTokenCursor& cursor, const ValueItemResolver& resolve, const RuleNameFilter& known,
                     RuleItems& items)
{
    items.clear();
    if (ParseItems(cursor, resolve, known, items))
        return true;
    items.clear();
    return false;
}

bool RuleItemHolds(const CRuleItem& item, const RuleContext& context)
{
    const auto& c = item.conditions;
    const bool group = GroupHolds(item, context, kGroupA) || GroupHolds(item, context, kGroupB);
    return group && MeasurementFits(context, c[CNG], c[CNH]) && (context.bankValue & c[CNI]) == c[CNI];
}

} // namespace vyrcmd
