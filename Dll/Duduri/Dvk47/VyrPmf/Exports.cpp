// The library's exports, as the host finds them by name.
#include "PmfInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRPMF100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRPMF");
}

MODULE_EXPORT void HOST_CALL RUNSETPMF(uint32_t index, const char* name)
{
    RunSetExport<CPmfInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::OnFuelTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::OnSensorConfigChanged);
}

MODULE_EXPORT void HOST_CALL CMDSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::OnCommandConfigChanged);
}

MODULE_EXPORT void HOST_CALL IMASETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::BeginImport);
}

MODULE_EXPORT void HOST_CALL MAPSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::OnPidMapChanged);
}

MODULE_EXPORT void HOST_CALL EMASETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::EndImport);
}

MODULE_EXPORT void HOST_CALL DEBSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::BeginScaleAction);
}

MODULE_EXPORT void HOST_CALL RSTSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETPMF(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPmfInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETPMF(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETPMF(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETPMF(uint32_t, const char*)
{
    NoActionExport();
}
