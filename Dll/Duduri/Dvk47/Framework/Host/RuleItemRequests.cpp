#include "Framework/Host/RuleItemRequests.h"

#include "Framework/Host/HostCall.h"
#include "Framework/Host/HostRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/RequestCodes.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

namespace
{

// Identifiers the machine can take as data items.
constexpr uint32_t HIGHEST_DATA_PAGE = 3;

RuleNameFilter HostNames(CModuleInstance& inst, RuleNames names)
{
    RuleNameFilter filter;
    filter.dat = [&inst](const std::string& n)
    {
        int32_t usable = 0;
        return HasVariable(inst, n) && GetVarAttr12(inst, n, usable) && usable != 0;
    };
    if (names == RuleNames::DataOnly)
        return filter;
    filter.fnc = [&inst](const std::string& n) { return QueryFncItem(inst, n) != 0; };
    filter.sup = [&inst](const std::string& n) { return QuerySupItem(inst, n) != 0; };
    return filter;
}

} // namespace

bool ParseRuleText(CModuleInstance& inst, HostBuffer& reply, const std::vector<std::string>& keywords,
                   RuleItems& items, const std::vector<uint32_t>& defaults, RuleNames names)
{
    items.clear();
    if (!reply.data)
        return true;
    if (!IsTextReply(reply))
    {
        FreeData(reply);
        return false;
    }
    CTokenCursor cursor = CTokenCursor::AdoptHostText(reply.data, reply.size);
    reply = HostBuffer{};
    return ParseRuleTokens(
        cursor, keywords,
        [&inst](const std::string& item, uint32_t& value) { return ResolveValueItem(inst, item, value); },
        HostNames(inst, names), items, defaults);
}

bool LoadRuleText(CModuleInstance& inst, uint32_t id, const std::vector<std::string>& keywords,
                  RuleItems& items, const std::vector<uint32_t>& defaults, RuleNames names)
{
    items.clear();
    std::string name;
    if (!GetVariableNameById(inst, static_cast<int32_t>(id), name))
        return true;
    HostBuffer reply;
    const int32_t result = AskHostWith(inst, ACT_READ_VALUE, name, reply);
    if (result == HOST_OK && reply.data)
        return ParseRuleText(inst, reply, keywords, items, defaults, names);
    if (result == HOST_OK)
        FreeData(reply);
    return ReportOutcome(inst, result == HOST_OK ? HOST_ERR_INTERNAL : result);
}

void ApplyRuleItem(CModuleInstance& inst, const CRuleItem& item, int32_t value)
{
    for (const std::string& name : item.fncNames)
        EnableFncItem(inst, name, value);
    for (const std::string& name : item.supNames)
        EnableSupItem(inst, name, value);
    for (const std::string& name : item.datNames)
        SetActiveFlag(inst, name, value);
}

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

void SendOnDisconnection(CModuleInstance& inst, const std::string& name)
{
    int32_t flagA = 1;
    int32_t flagB = 1;
    GetSyncFlagA(inst, name, flagA);
    GetSyncFlagB(inst, name, flagB);
    if (flagA != 0 && flagB != 0)
        TransmitVariable(inst, name, TRANSMIT_ON_DISCONNECTION);
}
