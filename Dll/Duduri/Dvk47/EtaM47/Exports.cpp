// The library's exports, as the host finds them by name.
#include "EtaInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

MODULE_EXPORT void HOST_CALL ETAM47100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "ETAM47");
}

MODULE_EXPORT void HOST_CALL DEBSETETA(uint32_t index, const char* name)
{
    CreateAndBeginExport(index, name, &CEtaInstance::ShowConfiguration);
}

MODULE_EXPORT void HOST_CALL RSTSETETA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEtaInstance::CloseConfiguration);
}

MODULE_EXPORT void HOST_CALL DEBSETLST(uint32_t index, const char* name)
{
    CreateAndBeginExport(index, name, &CEtaInstance::ShowTuningList);
}

MODULE_EXPORT void HOST_CALL RSTSETLST(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEtaInstance::CloseTuningList);
}

MODULE_EXPORT void HOST_CALL CONETACMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEtaInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL DECETACMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEtaInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL TIMETACMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEtaInstance::Ignore);
}
