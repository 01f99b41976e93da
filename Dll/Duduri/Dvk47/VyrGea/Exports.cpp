#include "GeaInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRGEA100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRGEA");
}

MODULE_EXPORT void HOST_CALL RUNSETGEA(uint32_t index, const char* name)
{
    RunSetExport<CGeaInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::OnInputsChanged);
}

MODULE_EXPORT void HOST_CALL CMDSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::OnCommandsChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL NIVSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::OnGearPositionValue);
}

MODULE_EXPORT void HOST_CALL TIMSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::OnTimerTick);
}

MODULE_EXPORT void HOST_CALL CONSETGEA(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::OnDisconnect);
}

MODULE_EXPORT void HOST_CALL DEBECHGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::BeginMapAction);
}

MODULE_EXPORT void HOST_CALL RSTECHGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMECHGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRECHGEA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CGeaInstance::TransmissionError);
}
