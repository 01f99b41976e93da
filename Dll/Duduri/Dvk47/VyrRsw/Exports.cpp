// The library's exports, as the host finds them by name.
#include "RswInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRRSW100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRRSW");
}

MODULE_EXPORT void HOST_CALL RUNSETRSW(uint32_t index, const char* name)
{
    RunSetExport<CRswInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETRSW(uint32_t index, const char* name)
{
    ActionExport(index, name, &CRswInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETRSW(uint32_t index, const char* name)
{
    ActionExport(index, name, &CRswInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETRSW(uint32_t index, const char* name)
{
    ActionExport(index, name, &CRswInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETRSW(uint32_t index, const char* name)
{
    ActionExport<CRswInstance>(index, name, &CRswInstance::ObjectChanged, WATCH_INPUTS);
}

MODULE_EXPORT void HOST_CALL DEBSETRSW(uint32_t index, const char* name)
{
    ActionExport(index, name, &CRswInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETRSW(uint32_t index, const char* name)
{
    ActionExport(index, name, &CRswInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETRSW(uint32_t index, const char* name)
{
    ActionExport(index, name, &CRswInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETRSW(uint32_t index, const char* name)
{
    ActionExport(index, name, &CRswInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETRSW(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETRSW(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETRSW(uint32_t, const char*)
{
    NoActionExport();
}
