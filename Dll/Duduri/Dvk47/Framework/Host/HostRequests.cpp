#include "Framework/Host/HostRequests.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/HostCall.h"
#include "Framework/Protocol/ModuleInstance.h"

#include "plat/Text.h"

namespace
{

// The shared steps of the integer shapes; the code to report, or HOST_OK.
int32_t AskInt(CModuleInstance& inst, RequestCode code, const std::string& name, int32_t& out)
{
    return ReplyOutcome(
        inst, code, name, IsIntReply, [&](const HostBuffer& b) { out = ReplyInt(b); });
}

} // namespace

bool ReportOutcome(CModuleInstance& inst, int32_t outcome)
{
    if (outcome == HOST_OK)
        return true;
    ReportFailedRequest(inst, outcome);
    return false;
}

bool AskHostInt(CModuleInstance& inst, RequestCode code, const std::string& name, int32_t& out)
{
    return ReportOutcome(inst, AskInt(inst, code, name, out));
}

bool AskHostIntQuiet(CModuleInstance& inst, RequestCode code, const std::string& name, int32_t& out)
{
    return AskInt(inst, code, name, out) == HOST_OK;
}

bool TellHostInt(CModuleInstance& inst, RequestCode code, const std::string& name, int32_t value)
{
    return TellHost(inst, code, name, IntPayload(value));
}

bool TellHost(CModuleInstance& inst, RequestCode code, const std::string& name, HostBuffer payload)
{
    // Failed, the payload is still ours; accepted, the buffer holds whatever the host answered,
    // even to a request that expects no answer.
    const int32_t result = CallHost(inst.app, inst.index, code, name, payload);
    FreeData(payload);
    if (result == HOST_OK)
        return true;
    ReportFailedRequest(inst, result);
    return false;
}

bool AskHostText(CModuleInstance& inst, RequestCode code, const std::string& name, std::string& out)
{
    return AskHostReply(
        inst, code, name, IsTextReply, [&](const HostBuffer& b) { out = ReplyText(b); });
}

bool AskHostText(CModuleInstance& inst, RequestCode code, const std::string& name, std::wstring& out)
{
    std::string text;
    if (!AskHostText(inst, code, name, text))
        return false;
    out = plat::AnsiToWide(text);
    return true;
}

bool NotifyHost(CModuleInstance& inst, RequestCode code, const std::string& name)
{
    HostBuffer buffer;
    const int32_t result = CallHost(inst.app, inst.index, code, name, buffer);
    if (!ReportOutcome(inst, result))
        return false;
    FreeData(buffer);
    return true;
}

int32_t AskHostWith(CModuleInstance& inst, RequestCode code, const std::string& name, HostBuffer& buffer)
{
    return CallHost(inst.app, inst.index, code, name, buffer);
}
