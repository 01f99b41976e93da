// The rule items: every name of the rule text is enabled once the gearbox checks valid with an
// analog switch on a usable gear position input, and disabled otherwise.
#include "GeaInstance.h"

#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Tables/GearboxTable.h"

void CGeaInstance::ApplyRuleItems()
{
    const bool analog = table.size() > GEA_SWITCH && (table[GEA_SWITCH] & GEA_ANALOG_SWITCH);
    const int32_t value = gearInputUsable && checkResult == CHECK_OK && analog ? 1 : 0;
    // A copy: a request's message box lets the host call in, and nothing may change under the loop.
    const RuleItems items = ruleItems;
    for (const CRuleItem& item : items)
        ApplyRuleItem(*this, item, value);
}
