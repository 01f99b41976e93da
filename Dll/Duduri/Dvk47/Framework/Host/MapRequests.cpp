#include "Framework/Host/MapRequests.h"

#include "Framework/Host/HostRequests.h"

namespace
{

int32_t HalfOrNone(uint16_t half, int32_t value)
{
    return half == 0xFFFF ? -1 : value;
}

} // namespace

bool GetMapInputIds(CModuleInstance& inst, const std::string& map, int32_t& first, int32_t& second)
{
    int32_t inputs = 0;
    if (!AskHostInt(inst, ACT_GET_MAP_INPUTS, map, inputs))
        return false;
    const auto high = static_cast<uint16_t>(static_cast<uint32_t>(inputs) >> 16);
    const auto low = static_cast<uint16_t>(static_cast<uint32_t>(inputs) & 0xFFFF);
    first = HalfOrNone(high, static_cast<int16_t>(high));
    second = HalfOrNone(low, low);
    return true;
}

bool GetMapAxis1Var(CModuleInstance& inst, const std::string& map, int32_t& id)
{
    return AskHostInt(inst, ACT_GET_MAP_AXIS1_VAR, map, id);
}

bool GetMapAxis2Var(CModuleInstance& inst, const std::string& map, int32_t& id)
{
    return AskHostInt(inst, ACT_GET_MAP_AXIS2_VAR, map, id);
}

bool GetMapAltFlag(CModuleInstance& inst, const std::string& map, int32_t& flag)
{
    return AskHostInt(inst, ACT_GET_MAP_ALT_FLAG, map, flag);
}

bool GetMapAxis1VarAlt(CModuleInstance& inst, const std::string& map, int32_t& id)
{
    return AskHostInt(inst, ACT_GET_MAP_AXIS1_VAR_ALT, map, id);
}

bool GetMapAxis2VarAlt(CModuleInstance& inst, const std::string& map, int32_t& id)
{
    return AskHostInt(inst, ACT_GET_MAP_AXIS2_VAR_ALT, map, id);
}

int32_t SingleScaleInput(CModuleInstance& inst, const std::string& map)
{
    int32_t high = -1;
    int32_t low = -1;
    if (!GetMapInputIds(inst, map, high, low))
        return -1;
    const bool firstAxis = high == -1 && low != -1;
    if (!firstAxis && !(high != -1 && low == -1))
        return -1;
    int32_t alt = 0;
    const bool useAlt = GetMapAltFlag(inst, map, alt) && alt != 0;
    int32_t id = -1;
    const bool found = firstAxis
                           ? (useAlt ? GetMapAxis1VarAlt(inst, map, id) : GetMapAxis1Var(inst, map, id))
                           : (useAlt ? GetMapAxis2VarAlt(inst, map, id) : GetMapAxis2Var(inst, map, id));
    return found ? id : -1;
}

bool SetMapVerticalInput(CModuleInstance& inst, const std::string& map, int32_t id)
{
    return TellHostInt(inst, ACT_SET_MAP_VERTICAL_INPUT, map, id);
}

bool SetMapHorizontalInput(CModuleInstance& inst, const std::string& map, int32_t id)
{
    return TellHostInt(inst, ACT_SET_MAP_HORIZONTAL_INPUT, map, id);
}

int32_t EditMap(CModuleInstance& inst, const std::string& map, int32_t firstId, int32_t secondId)
{
    // One 64-bit number: the first identifier sign-extended plus the second shifted up 32 bits.
    const uint64_t packed = static_cast<uint64_t>(static_cast<int64_t>(firstId)) +
                            (static_cast<uint64_t>(static_cast<uint32_t>(secondId)) << 32);
    HostBuffer payload = RecordPayload({static_cast<uint32_t>(packed), static_cast<uint32_t>(packed >> 32)});
    const int32_t result = AskHostWith(inst, ACT_EDIT_MAP, map, payload);
    const int32_t answer = result == HOST_OK && IsIntReply(payload) ? ReplyInt(payload) : 0;
    FreeData(payload);
    if (result != HOST_OK)
        ReportFailedRequest(inst, result);
    return answer;
}
