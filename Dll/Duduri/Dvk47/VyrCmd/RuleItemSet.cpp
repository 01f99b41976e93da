#include "RuleItemSet.h"

#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Protocol/ModuleInstance.h"

#include <vector>

namespace vyrcmd
{

bool CRuleItemSet::Load(CModuleInstance& inst, uint32_t ruleTextId)
{
    return LoadRuleText(inst, ruleTextId, RuleKeywords(), items_);
}

void CRuleItemSet::Apply(CModuleInstance& inst, const RuleContext& context) const
{
    // A copy: each request may open a failed request's message box.
    const std::vector<CRuleItem> items = items_;
    for (const CRuleItem& item : items)
    {
        const int32_t holds = RuleItemHolds(item, context) ? 1 : 0;
        ApplyRuleItem(inst, item, holds);
    }
}

void CRuleItemSet::SendHolding(CModuleInstance& inst, const RuleContext& context) const
{
    for (const CRuleItem& item : items_)
    {
        if (!RuleItemHolds(item, context))
            continue;
        for (const std::string& name : item.datNames)
            SendDataItem(inst, name, std::nullopt);
    }
}

} // namespace vyrcmd
