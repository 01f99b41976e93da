// The library's exports, as the host finds them by name.
#include "MdsInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRMDS100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRMDS");
}

MODULE_EXPORT void HOST_CALL RUNSETMDS(uint32_t index, const char* name)
{
    RunSetExport<CMdsInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL TITSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::OnTitleChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETMDS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMdsInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETMDS(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETMDS(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETMDS(uint32_t, const char*)
{
    NoActionExport();
}
