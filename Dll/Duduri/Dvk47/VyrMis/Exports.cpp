// The library's exports, as the host finds them by name.
#include "MisInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

MODULE_EXPORT void HOST_CALL VYRMIS100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRMIS");
}

MODULE_EXPORT void HOST_CALL DEBSETCUT(uint32_t index, const char* name)
{
    CreateAndBeginExport(index, name, &CMisInstance::BeginCutoff);
}

MODULE_EXPORT void HOST_CALL RSTSETCUT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::CancelCutoff);
}

MODULE_EXPORT void HOST_CALL FEMSETCUT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::CutoffTransmitted);
}

MODULE_EXPORT void HOST_CALL ERRSETCUT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETCBO(uint32_t index, const char* name)
{
    CreateAndBeginExport(index, name, &CMisInstance::BeginCoil);
}

MODULE_EXPORT void HOST_CALL RSTSETCBO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::CancelCoil);
}

MODULE_EXPORT void HOST_CALL FEMSETCBO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::CoilTransmitted);
}

MODULE_EXPORT void HOST_CALL ERRSETCBO(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETMIS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL DECSETMIS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL TIMSETMIS(uint32_t index, const char* name)
{
    ActionExport(index, name, &CMisInstance::Ignore);
}
