// The rule items: each one's names apply when its command condition (CN0, CN4, CN1 on the command
// codes) and its measurement condition (CN2, CN5, CN3 on the usable inputs) both hold.
#include "CalInstance.h"

#include "Framework/Host/RuleItemRequests.h"

namespace
{

enum Condition : size_t
{
    CN0,
    CN1,
    CN2,
    CN3,
    CN4,
    CN5,
    CONDITION_COUNT,
};

// A mask is looked up as one value: CN0 = 0x2808|0x2809 asks for the code 0x2809.
bool Holds(const std::vector<uint32_t>& masks, size_t present1, size_t present2, size_t absent,
           const std::set<uint32_t>& set)
{
    const uint32_t a = masks[present1], b = masks[present2], c = masks[absent];
    if (a == 0 && b == 0 && c == 0)
        return true;
    return (a != 0 && set.count(a)) || (b != 0 && set.count(b)) || (c != 0 && !set.count(c));
}

} // namespace

void CCalInstance::ApplyRuleItems()
{
    // A copy: a failed request's message box lets the host call in, and nothing may change under the loop.
    const RuleItems items = ruleItems;
    for (const CRuleItem& item : items)
    {
        if (item.conditionMasks.size() < CONDITION_COUNT)
            continue;
        const bool applies = Holds(item.conditionMasks, CN0, CN4, CN1, commandValueSet) &&
                             Holds(item.conditionMasks, CN2, CN5, CN3, sensorValueSet);
        ApplyRuleItem(*this, item, applies ? 1 : 0);
    }
}
