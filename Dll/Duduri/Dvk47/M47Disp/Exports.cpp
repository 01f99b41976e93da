// The library's exports, as the host finds them by name.
#include "M47DispInstance.h"
#include "OutputModeTexts.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

MODULE_EXPORT void HOST_CALL M47DISP100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "M47DISP");
}

MODULE_EXPORT void HOST_CALL DEBENGSTA(uint32_t index, const char* name)
{
    CreateAndBeginExport(index, name, &CM47DispInstance::BeginEngineState);
}

MODULE_EXPORT void HOST_CALL RSTENGSTA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CM47DispInstance::StopEngineState);
}

MODULE_EXPORT void HOST_CALL REGENGSTA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CM47DispInstance::RpmFlagChanged);
}

MODULE_EXPORT void HOST_CALL PHAENGSTA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CM47DispInstance::PhaseFlagChanged);
}

MODULE_EXPORT char* HOST_CALL CMDPSHPLL(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &m47disp::PushPullText);
}

MODULE_EXPORT char* HOST_CALL CMDPKHLD(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &m47disp::PeakHoldText);
}
