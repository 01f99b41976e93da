#include "Framework/Host/ValueRequests.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/HostCall.h"
#include "Framework/Host/HostRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/ModuleInstance.h"
#include "Framework/Tables/EngineTables.h"

#include "plat/Text.h"

#include <algorithm>
#include <cstring>

namespace
{

bool ReadWords16(CModuleInstance& inst, RequestCode code, const std::string& name,
                 std::vector<uint16_t>& words)
{
    return AskHostReply(
        inst, code, name, IsWords16Reply, [&](const HostBuffer& b) { words = ReplyWords16(b); });
}

uint32_t PackedFormat(uint32_t a, uint32_t b)
{
    return std::min<uint32_t>(a, 0xFFFF) | (std::min<uint32_t>(b, 0xFFFF) << 16);
}

} // namespace

bool ReadUsableFlywheelTable(CModuleInstance& inst, std::vector<uint16_t>& words)
{
    int32_t usable = 0;
    if (HasVariable(inst, FLYWHEEL_NAME) && GetVarAttr12(inst, FLYWHEEL_NAME, usable) && usable != 0 &&
        ReadValueArray16(inst, FLYWHEEL_NAME, words) && FlywheelTable(words).IsLayout())
        return true;
    words.clear();
    return false;
}

bool ReadValueInt(CModuleInstance& inst, const std::string& name, int32_t& value)
{
    return AskHostInt(inst, ACT_READ_VALUE, name, value);
}

bool ReadValueArray16(CModuleInstance& inst, const std::string& name, std::vector<uint16_t>& words)
{
    return ReadWords16(inst, ACT_READ_VALUE, name, words);
}

bool ReadValueArray32(CModuleInstance& inst, const std::string& name, std::vector<uint32_t>& words)
{
    return AskHostReply(
        inst, ACT_READ_VALUE, name, IsWords32Reply, [&](const HostBuffer& b) { words = ReplyWords32(b); });
}

bool ReadValueRaw(CModuleInstance& inst, const std::string& name, std::vector<uint8_t>& bytes)
{
    return AskHostReply(
        inst, ACT_READ_VALUE, name, [](const HostBuffer& b) { return b.data != nullptr; },
        [&](const HostBuffer& b)
        {
            const std::size_t count =
                b.size == -1 ? sizeof(int32_t) : static_cast<std::size_t>(std::max(b.size, 0));
            const auto* first = static_cast<const uint8_t*>(b.data);
            bytes.assign(first, first + count);
        });
}

bool ReadAltTable(CModuleInstance& inst, const std::string& name, std::vector<uint16_t>& words)
{
    return ReadWords16(inst, ACT_READ_ALT_TABLE, name, words);
}

bool WriteValueInt(CModuleInstance& inst, const std::string& name, int32_t value)
{
    return TellHostInt(inst, ACT_WRITE_VALUE, name, value);
}

bool WriteValueText(CModuleInstance& inst, const std::string& name, const std::string& text)
{
    return TellHost(inst, ACT_WRITE_VALUE, name, TextPayload(text));
}

bool WriteValueArray16(CModuleInstance& inst, const std::string& name, const std::vector<uint16_t>& words)
{
    return TellHost(inst, ACT_WRITE_VALUE, name, Words16Payload(words));
}

bool TransmitVariable(CModuleInstance& inst, const std::string& name)
{
    return TransmitVariable(inst, name, TRANSMIT_NOW);
}

bool TransmitVariable(CModuleInstance& inst, const std::string& name, int32_t mode)
{
    return TellHostInt(inst, ACT_TRANSMIT, name, mode);
}

bool SendMachineReset(CModuleInstance& inst)
{
    return TransmitVariable(inst, "VSYS_RSTMAC");
}

bool GetTransferError(CModuleInstance& inst, const std::string& name, int32_t& error)
{
    return AskHostInt(inst, ACT_GET_TRANSFER_ERROR, name, error);
}

bool GetTransferErrorText(CModuleInstance& inst, const std::string& name, std::wstring& text)
{
    return AskHostText(inst, ACT_GET_TRANSFER_ERROR_TEXT, name, text);
}

bool GetChangedFlag(CModuleInstance& inst, const std::string& name, int32_t& changed)
{
    return AskHostInt(inst, ACT_GET_CHANGED_FLAG, name, changed);
}

bool HasChanged(CModuleInstance& inst, const std::string& name)
{
    int32_t changed = 0;
    return GetChangedFlag(inst, name, changed) && changed != 0;
}

bool GetValueRange(CModuleInstance& inst, const std::string& name, int32_t& minimum, int32_t& maximum)
{
    return AskHostReply(
        inst, ACT_GET_VALUE_RANGE, name, IsRecord8Reply,
        [&](const HostBuffer& b)
        {
            minimum = ReplyWordAt(b, 0);
            maximum = ReplyWordAt(b, 4);
        });
}

bool FormatValue(CModuleInstance& inst, const std::string& name, uint32_t a, uint32_t b, int32_t value,
                 std::string& text, bool withFlag)
{
    const uint32_t packed = PackedFormat(a, b);
    const auto word = static_cast<uint32_t>(value);
    HostBuffer payload = withFlag ? RecordPayload({packed, word, 1}) : RecordPayload({packed, word});
    return AskHostReplyWith(inst, ACT_FORMAT_VALUE, name, payload, IsTextReply,
                            [&](const HostBuffer& reply) { text = ReplyText(reply); });
}

bool FormatValue(CModuleInstance& inst, const std::string& name, uint32_t a, uint32_t b, int32_t value,
                 std::wstring& text, bool withFlag)
{
    std::string narrow;
    if (!FormatValue(inst, name, a, b, value, narrow, withFlag))
        return false;
    text = plat::AnsiToWide(narrow);
    return true;
}
