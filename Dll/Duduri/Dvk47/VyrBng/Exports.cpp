// The library's exports, as the host finds them by name.
#include "BngInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRBNG100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRBNG");
}

MODULE_EXPORT void HOST_CALL RUNSETBNG(uint32_t index, const char* name)
{
    RunSetExport<CBngInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::OnInputsChanged);
}

MODULE_EXPORT void HOST_CALL CMDSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::OnCommandsChanged);
}

MODULE_EXPORT void HOST_CALL MAXSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::OnActivationChanged);
}

MODULE_EXPORT void HOST_CALL DEBECHBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTECHBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETBNG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBngInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETBNG(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETBNG(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETBNG(uint32_t, const char*)
{
    NoActionExport();
}
