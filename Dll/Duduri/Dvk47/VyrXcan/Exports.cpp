#include "XcanInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRXCA100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRXCA");
}

MODULE_EXPORT void HOST_CALL RUNSETXCA(uint32_t index, const char* name)
{
    RunSetExport<CXcanInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL VERSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::OnValueTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL TIMSETXCA(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL CONSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::Connected);
}

MODULE_EXPORT void HOST_CALL DECSETXCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CXcanInstance::Disconnected);
}

MODULE_EXPORT char* HOST_CALL VALXCAN(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CXcanInstance::ValueText);
}
