#pragma once

#include "RuleGrammar.h"

#include "Framework/Host/RuleItemRequests.h"

#include <cstdint>
#include <string>

class CModuleInstance;

namespace vyrcmd
{

// The rule items of the configuration's rule text: which host items (functions, supervisions, data)
// hold under which configured codes, measurement classes and bank value.
class CRuleItemSet
{
public:
    // Reads and parses the rule text the identifier names; an identifier that names no item leaves
    // no rule items. False when the text cannot be read or is no rule text.
    bool Load(CModuleInstance& inst, uint32_t ruleTextId);
    void Clear() { items_.clear(); }

    // Tells the host, item by item, whether it holds in `context`.
    void Apply(CModuleInstance& inst, const RuleContext& context) const;
    // Sends the data items that hold in `context` to the machine.
    void SendHolding(CModuleInstance& inst, const RuleContext& context) const;

private:
    RuleItems items_;
};

} // namespace vyrcmd
