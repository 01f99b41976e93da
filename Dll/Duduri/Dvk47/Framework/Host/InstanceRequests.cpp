#include "Framework/Host/InstanceRequests.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/HostCall.h"
#include "Framework/Host/HostRequests.h"
#include "Framework/Protocol/ModuleInstance.h"

#include "plat/Constants.h"
#include "plat/Text.h"

bool GetInstanceLevel(CModuleInstance& inst)
{
    return AskHostInt(inst, ACT_GET_INSTANCE_LEVEL, "", inst.instanceLevel);
}

bool ReadMachineName(CModuleInstance& inst)
{
    return AskHostText(inst, ACT_GET_MACHINE_NAME, "", inst.machineName);
}

std::wstring GetMachineName(CModuleInstance& inst)
{
    HostBuffer buffer;
    if (CallHost(inst.app, inst.index, ACT_GET_MACHINE_NAME, "", buffer) != HOST_OK)
        return inst.machineName;
    if (IsTextReply(buffer))
        inst.machineName = plat::AnsiToWide(ReplyText(buffer));
    FreeData(buffer);
    return inst.machineName;
}

bool GetAccessLevel(CModuleInstance& inst, int32_t& level)
{
    return AskHostReplyWith(
        inst, ACT_GET_ACCESS_LEVEL, "", IntPayload(level), IsIntReply,
        [&](const HostBuffer& reply) { level = ReplyInt(reply); });
}

bool HasRights(CModuleInstance& inst, uint32_t highest)
{
    int32_t level = 5;
    return GetAccessLevel(inst, level) && static_cast<uint32_t>(level) <= highest;
}

bool GetConnectionState(CModuleInstance& inst, int32_t& state)
{
    return AskHostInt(inst, ACT_GET_CONNECTION_STATE, "", state);
}

bool GetTimeMs(CModuleInstance& inst, int32_t& ms)
{
    return AskHostInt(inst, ACT_GET_TIME_MS, "", ms);
}

bool RefuseSave(CModuleInstance& inst)
{
    return TellHostInt(inst, ACT_SET_SAVE_STATUS, "", SAVE_REFUSED);
}

bool CheckConnection(CModuleInstance& inst)
{
    int32_t state = -1;
    if (GetConnectionState(inst, state) && state != -1)
        return true;
    ShowMachineMessage(inst, IDS_CONNECTION_OFF, MB_ERROR);
    EndAction(inst);
    return false;
}
