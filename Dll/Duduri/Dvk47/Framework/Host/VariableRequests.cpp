#include "Framework/Host/VariableRequests.h"

#include "Framework/Host/HostRequests.h"
#include "Framework/Protocol/ModuleInstance.h"

#include "plat/Text.h"

namespace
{

// The flag word's class bits and the classes they give.
constexpr uint32_t CLASS_BITS = 0xE8000000;
constexpr uint32_t CLASS_MINUS = 0x40000000;
constexpr uint32_t CLASS_PLUS = 0x80000000;
constexpr uint32_t CLASS_MIXED = 0x88000000;
// The flag word used when the host does not answer: a word of no class.
constexpr int32_t FLAGS_UNKNOWN = 0x20000000;

// Asks ACT_GET_VARIABLE_NAME quietly; the buffer is freed whatever the outcome.
bool AskNameById(CModuleInstance& inst, int32_t id, std::string& name)
{
    return ReplyOutcomeWith(
               inst, ACT_GET_VARIABLE_NAME, "", IntPayload(id), IsTextReply,
               [&](const HostBuffer& reply) { name = ReplyText(reply); }) == HOST_OK;
}

int32_t QuietId(CModuleInstance& inst, const std::string& name)
{
    int32_t id = -1;
    if (!AskHostIntQuiet(inst, ACT_GET_VARIABLE_ID, name, id))
        return -1;
    return id;
}

bool AskTextWithZero(CModuleInstance& inst, RequestCode code, const std::string& name, std::string& text)
{
    return AskHostReplyWith(
        inst, code, name, IntPayload(0), IsTextReply,
        [&](const HostBuffer& reply) { text = ReplyText(reply); });
}

} // namespace

bool HasVariable(CModuleInstance& inst, const std::string& name)
{
    HostBuffer buffer;
    if (AskHostWith(inst, ACT_GET_VARIABLE_ID, name, buffer) != HOST_OK)
        return false;
    const bool found = buffer.data != nullptr;
    FreeData(buffer);
    return found;
}

bool GetVariableId(CModuleInstance& inst, const std::string& name, int32_t& id)
{
    return AskHostInt(inst, ACT_GET_VARIABLE_ID, name, id);
}

int32_t VariableIdOrNone(CModuleInstance& inst, const std::string& name)
{
    int32_t id = -1;
    if (name.empty() || !HasVariable(inst, name) || !GetVariableId(inst, name, id))
        return -1;
    return id;
}

bool GetVariableKind(CModuleInstance& inst, const std::string& name, int32_t& kind)
{
    return AskHostInt(inst, ACT_GET_VARIABLE_KIND, name, kind);
}

bool GetVariableFlags(CModuleInstance& inst, const std::string& name, int32_t& flags)
{
    return AskHostInt(inst, ACT_GET_VARIABLE_FLAGS, name, flags);
}

int GetVariableClass(CModuleInstance& inst, const std::string& name, bool strict)
{
    if (!HasVariable(inst, name))
        return 0;
    int32_t flags = FLAGS_UNKNOWN;
    GetVariableFlags(inst, name, flags);
    switch (static_cast<uint32_t>(flags) & CLASS_BITS)
    {
    case CLASS_MINUS:
        return -1;
    case CLASS_PLUS:
        return 1;
    case CLASS_MIXED:
        return strict ? -1 : 1;
    default:
        return 0;
    }
}

int GetVariableClassStrict(CModuleInstance& inst, const std::string& name)
{
    return GetVariableClass(inst, name, true);
}

bool GetVariableNameById(CModuleInstance& inst, int32_t id, std::string& name)
{
    if (AskNameById(inst, id, name))
        return true;
    std::vector<std::string> names;
    if (!GetNameList(inst, names))
        return false;
    for (const std::string& candidate : names)
    {
        if (QuietId(inst, candidate) == id)
        {
            name = candidate;
            return true;
        }
    }
    return false;
}

bool GetNameList(CModuleInstance& inst, std::vector<std::string>& names)
{
    names.clear();
    return ReplyOutcome(inst, ACT_GET_NAME_LIST, "", IsTextReply,
                        [&](const HostBuffer& reply) { names = ReplyTextList(reply); }) == HOST_OK;
}

bool GetVariableText(CModuleInstance& inst, const std::string& name, std::string& text)
{
    return AskHostText(inst, ACT_GET_VARIABLE_TEXT, name, text);
}

bool GetVariableTextEx(CModuleInstance& inst, const std::string& name, std::string& text)
{
    return AskTextWithZero(inst, ACT_GET_VARIABLE_TEXT, name, text);
}

bool GetVariableTextEx(CModuleInstance& inst, const std::string& name, std::wstring& text)
{
    std::string narrow;
    if (!GetVariableTextEx(inst, name, narrow))
        return false;
    text = plat::AnsiToWide(narrow);
    return true;
}

bool GetValueText(CModuleInstance& inst, const std::string& name, std::string& text, bool withPayload)
{
    if (withPayload)
        return AskTextWithZero(inst, ACT_GET_VALUE_TEXT, name, text);
    return AskHostText(inst, ACT_GET_VALUE_TEXT, name, text);
}

bool SetVariableText(CModuleInstance& inst, const std::string& name, const std::string& text)
{
    return TellHost(inst, ACT_SET_VARIABLE_TEXT, name, TextPayload(text));
}

bool GetElementText(CModuleInstance& inst, const std::string& name, uint16_t a, uint16_t b,
                    std::wstring& text)
{
    const auto selector = static_cast<int32_t>((static_cast<uint32_t>(a) << 16) | b);
    return AskHostReplyWith(inst, ACT_GET_ELEMENT_TEXT, name, IntPayload(selector), IsTextReply,
                            [&](const HostBuffer& reply) { text = plat::AnsiToWide(ReplyText(reply)); });
}

bool GetVarAttr10(CModuleInstance& inst, const std::string& name, int32_t& value)
{
    return AskHostInt(inst, ACT_GET_VAR_ATTR_10, name, value);
}

bool GetVarAttr12(CModuleInstance& inst, const std::string& name, int32_t& value)
{
    return AskHostInt(inst, ACT_GET_VAR_ATTR_12, name, value);
}

bool GetVarAttr25(CModuleInstance& inst, const std::string& name, int32_t& value)
{
    return AskHostInt(inst, ACT_GET_VAR_ATTR_25, name, value);
}

bool GetVarAttr27(CModuleInstance& inst, const std::string& name, int32_t& value)
{
    return AskHostInt(inst, ACT_GET_VAR_ATTR_27, name, value);
}

bool GetVarAttr28(CModuleInstance& inst, const std::string& name, int32_t& value)
{
    return AskHostInt(inst, ACT_GET_VAR_ATTR_28, name, value);
}

bool GetCategoryMask(CModuleInstance& inst, const std::string& name, int32_t& mask)
{
    return AskHostInt(inst, ACT_GET_CATEGORY_MASK, name, mask);
}

bool GetSyncFlagA(CModuleInstance& inst, const std::string& name, int32_t& flag)
{
    return AskHostInt(inst, ACT_GET_SYNC_FLAG_A, name, flag);
}

bool GetSyncFlagB(CModuleInstance& inst, const std::string& name, int32_t& flag)
{
    return AskHostInt(inst, ACT_GET_SYNC_FLAG_B, name, flag);
}

bool GetActiveFlag(CModuleInstance& inst, const std::string& name, int32_t& active)
{
    int32_t value = 0;
    if (!AskHostInt(inst, ACT_GET_ACTIVE_FLAG, name, value))
        return false;
    active = value != 0 ? 1 : 0;
    return true;
}

bool SetActiveFlag(CModuleInstance& inst, const std::string& name, int32_t active)
{
    return TellHostInt(inst, ACT_SET_ACTIVE_FLAG, name, active);
}

bool GetStateFlag(CModuleInstance& inst, const std::string& name, int32_t& flag)
{
    return AskHostInt(inst, ACT_GET_STATE_FLAG, name, flag);
}

bool SetStateFlag(CModuleInstance& inst, const std::string& name, int32_t flag)
{
    return TellHostInt(inst, ACT_SET_STATE_FLAG, name, flag);
}

bool SetErrorMark(CModuleInstance& inst, const std::string& name, int32_t mark, bool checkClass)
{
    if (checkClass && GetVariableClass(inst, name, false) != 1)
        return false;
    return TellHostInt(inst, ACT_SET_ERROR_MARK, name, mark);
}
