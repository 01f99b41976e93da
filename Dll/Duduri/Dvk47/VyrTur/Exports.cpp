#include "TurInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRTUR100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRTUR");
}

MODULE_EXPORT void HOST_CALL RUNSETTUR(uint32_t index, const char* name)
{
    RunSetExport<CTurInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETTUR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTurInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETTUR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTurInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETTUR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTurInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBECHTUR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTurInstance::BeginMapAction);
}

MODULE_EXPORT void HOST_CALL RSTECHTUR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTurInstance::CancelPackAction);
}

MODULE_EXPORT void HOST_CALL FEMSETTUR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTurInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETTUR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTurInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETTUR(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETTUR(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETTUR(uint32_t, const char*)
{
    NoActionExport();
}
