#include "CmdInstance.h"

#include "ConfigurationCodes.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"

#include <algorithm>

using namespace vyrcmd;

RuleContext CCmdInstance::RuleContextFor(bool withClasses)
{
    RuleContext context;
    for (const Output& o : outputs_)
        context.configuredCodes.insert(o.Code());
    if (withClasses)
        context.measurementClasses = MeasurementInputTable(inputsTable).Classes();
    context.bankValue = static_cast<uint32_t>(bankValue);
    return context;
}

bool CCmdInstance::AllOutputsRead(bool mustPass) const
{
    return std::all_of(
        outputs_.begin(), outputs_.end(),
        [mustPass](const Output& o) { return mustPass ? o.checkResult == CHECK_OK : o.checkResult >= 0; });
}

// The measurement-input table counts once the measurement module has written it whole (its
// class is plus, not mixed).
bool CCmdInstance::InputsTableUsable()
{
    return GetVariableClass(*this, inputsTableName, true) == 1 &&
           MeasurementInputTable(inputsTable).HoldsRecords();
}

void CCmdInstance::ApplyRuleItems()
{
    if (!AllOutputsRead(false))
        return;
    const RuleContext context = RuleContextFor(InputsTableUsable());
    ruleItems.Apply(*this, context);
}

void CCmdInstance::SendRuleItems()
{
    if (!AllOutputsRead(true) || !InputsTableUsable())
    {
        ruleSendPending = true;
        return;
    }
    const RuleContext context = RuleContextFor(true);
    ruleItems.SendHolding(*this, context);
    for (const Output& o : outputs_)
    {
        const uint32_t flags = GetCommandConfigurationProperty(PROP_MAP_FLAGS, o.Code(), limits);
        if (o.firstValue.Present() && (flags & MAPF_FIRST))
            SendDataItem(*this, o.firstValue.name, o.firstValue.id);
        if (o.secondValue.Present() && (flags & MAPF_SECOND))
            SendDataItem(*this, o.secondValue.name, o.secondValue.id);
    }
    ruleSendPending = false;
}
