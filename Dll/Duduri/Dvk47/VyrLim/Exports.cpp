#include "LimInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRLIM100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRLIM");
}

MODULE_EXPORT void HOST_CALL RUNSETLIM(uint32_t index, const char* name)
{
    RunSetExport<CLimInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBMAPLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::BeginMapAction);
}

MODULE_EXPORT void HOST_CALL RSTMAPLIM(uint32_t index, const char* name)
{
    ActionExport(index, name, &CLimInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL CONSETLIM(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETLIM(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETLIM(uint32_t, const char*)
{
    NoActionExport();
}
