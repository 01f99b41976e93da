// The library's exports, as the host finds them by name.
#include "DepInstance.h"
#include "RecordingState.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRDEP100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRDEP");
}

MODULE_EXPORT void HOST_CALL RUNSETDEP(uint32_t index, const char* name)
{
    RunSetExport<CDepInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETDEP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDepInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETDEP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDepInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETDEP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDepInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETDEP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDepInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETDEP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDepInstance::CancelEdit);
}

MODULE_EXPORT void HOST_CALL FEMSETDEP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDepInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETDEP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDepInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETDEP(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETDEP(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETDEP(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT char* HOST_CALL ENREGDEP(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &RecordingStateText);
}
