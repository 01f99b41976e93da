// The library's exports, as the host finds them by name.
#include "TmoInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRTMO100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRTMO");
}

MODULE_EXPORT void HOST_CALL RUNSETTMO(uint32_t index, const char* name)
{
    RunSetExport<CTmoInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::OnMachineConnected);
}

MODULE_EXPORT void HOST_CALL DECSETTMO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CTmoInstance::OnMachineDisconnected);
}

MODULE_EXPORT void HOST_CALL TIMSETTMO(uint32_t, const char*)
{
    NoActionExport();
}
