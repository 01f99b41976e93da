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

RuleNameFilter HostNames(CModuleInstance& inst)
{
    return RuleNameFilter{
        [&inst](const std::string& n) { return QueryFncItem(inst, n) != 0; },
        [&inst](const std::string& n) { return QuerySupItem(inst, n) != 0; },
        [&inst](const std::string& n)
        {
            int32_t usable = 0;
            return HasVariable(inst, n) && GetVarAttr12(inst, n, usable) && usable != 0;
        },
    };
}

} // namespace

bool LoadRuleText(CModuleInstance& inst, uint32_t id, const std::vector<std::string>& keywords,
                  RuleItems& items)
{
    items.clear();
    std::string name;
    if (!GetVariableNameById(inst, static_cast<int32_t>(id), name))
        return true;
    std::vector<uint8_t> text;
    bool isText = false;
    if (!ReadRuleText(inst, name, text, isText) || !isText)
        return false;
    CTokenCursor cursor(reinterpret_cast<const char*>(text.data()), static_cast<uint32_t>(text.size()));
    return ParseRuleTokens(
        cursor, keywords,
        [&inst](const std::string& item, uint32_t& value) { return ResolveValueItem(inst, item, value); },
        HostNames(inst), items);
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
