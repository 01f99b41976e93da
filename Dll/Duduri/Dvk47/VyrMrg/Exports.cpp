// The library's exports, as the host finds them by name.
#include "MrgInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRMRG100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRMRG");
}

MODULE_EXPORT void HOST_CALL RUNSETMRG(uint32_t index, const char* name)
{
    RunSetExport<CMrgInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETMRG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMrgInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETMRG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMrgInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETMRG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMrgInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETMRG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMrgInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETMRG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMrgInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETMRG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMrgInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETMRG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMrgInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETMRG(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETMRG(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETMRG(uint32_t, const char*)
{
    NoActionExport();
}
