#include "RuleGrammar.h"

#include <array>

namespace vyrcmd
{

namespace
{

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
    const auto& c = item.conditionMasks;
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

const std::vector<std::string>& RuleKeywords()
{
    static const std::vector<std::string> keywords{
        "CN0", "CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CN7", "CN8", "CN9",
        "CNA", "CNB", "CNC", "CND", "CNE", "CNF", "CNG", "CNH", "CNI",
    };
    return keywords;
}

bool ParseRuleTokens(CTokenCursor& cursor, const ValueItemResolver& resolve, const RuleNameFilter& known,
                     RuleItems& items)
{
    return ::ParseRuleTokens(cursor, RuleKeywords(), resolve, known, items);
}

bool RuleItemHolds(const CRuleItem& item, const RuleContext& context)
{
    const auto& c = item.conditionMasks;
    const bool group = GroupHolds(item, context, kGroupA) || GroupHolds(item, context, kGroupB);
    return group && MeasurementFits(context, c[CNG], c[CNH]) && (context.bankValue & c[CNI]) == c[CNI];
}

} // namespace vyrcmd
