#include "CmdInstance.h"

#include "ConfigurationCodes.h"

#include "Framework/Host/HostRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/RequestCodes.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"

#include <algorithm>
#include <optional>

using namespace vyrcmd;

namespace
{

// Identifiers the machine can take as data items.
constexpr uint32_t HIGHEST_DATA_PAGE = 3;

// Sends one scalar data item to the connected machine when neither sync flag holds it back.
void SendDataItem(CModuleInstance& inst, const std::string& name, std::optional<int32_t> knownId)
{
    int32_t kind = -1;
    if (!GetVariableKind(inst, name, kind) || kind != 0)
        return;
    int32_t id = knownId.value_or(0);
    if (!knownId && !GetVariableId(inst, name, id))
        return;
    if ((static_cast<uint32_t>(id) >> 16) > HIGHEST_DATA_PAGE)
        return;
    int32_t flagA = 1;
    int32_t flagB = 1;
    GetSyncFlagA(inst, name, flagA);
    GetSyncFlagB(inst, name, flagB);
    if (flagA == 0 && flagB == 0)
        TransmitVariable(inst, name, TRANSMIT_ON_CONNECTION);
}

// The rule text as the host holds it. A reply without data is a failed read; one that is not a
// zero-ended text of at least one byte (an integer, an empty or unterminated block) is read but
// is no rule text: `isText` is then false.
bool ReadRuleText(CModuleInstance& inst, const std::string& name, std::vector<uint8_t>& text, bool& isText)
{
    return AskHostReply(
        inst, ACT_READ_VALUE, name, [](const HostBuffer& b) { return b.data != nullptr; },
        [&](const HostBuffer& b)
        {
            isText = IsTextReply(b);
            if (isText)
            {
                const auto* first = static_cast<const uint8_t*>(b.data);
                text.assign(first, first + b.size);
            }
        });
}

} // namespace

bool CCmdInstance::LoadRuleItems(uint32_t ruleTextId)
{
    ruleItems.clear();
    std::string name;
    if (!GetVariableNameById(*this, static_cast<int32_t>(ruleTextId), name))
        return true;
    std::vector<uint8_t> text;
    bool isText = false;
    if (!ReadRuleText(*this, name, text, isText) || !isText)
        return false;
    CTokenCursor cursor(reinterpret_cast<const char*>(text.data()), static_cast<uint32_t>(text.size()));
    const RuleNameFilter known{
        [this](const std::string& n) { return QueryFncItem(*this, n) != 0; },
        [this](const std::string& n) { return QuerySupItem(*this, n) != 0; },
        [this](const std::string& n)
        {
            int32_t usable = 0;
            return HasVariable(*this, n) && GetVarAttr12(*this, n, usable) && usable != 0;
        },
    };
    return ParseRuleTokens(
        cursor,
        [this](const std::string& item, uint32_t& value) { return ResolveValueItem(*this, item, value); },
        known, ruleItems);
}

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
    // A copy: each request may open a failed request's message box.
    const std::vector<CRuleItem> items = ruleItems;
    for (const CRuleItem& item : items)
    {
        const int32_t holds = RuleItemHolds(item, context) ? 1 : 0;
        for (const std::string& name : item.fncNames)
            EnableFncItem(*this, name, holds);
        for (const std::string& name : item.supNames)
            EnableSupItem(*this, name, holds);
        for (const std::string& name : item.datNames)
            SetActiveFlag(*this, name, holds);
    }
}

void CCmdInstance::SendRuleItems()
{
    if (!AllOutputsRead(true) || !InputsTableUsable())
    {
        ruleSendPending = true;
        return;
    }
    const RuleContext context = RuleContextFor(true);
    for (const CRuleItem& item : ruleItems)
    {
        if (!RuleItemHolds(item, context))
            continue;
        for (const std::string& name : item.datNames)
            SendDataItem(*this, name, std::nullopt);
    }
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
