// The library's exports, as the host finds them by name.
#include "BnkInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

MODULE_EXPORT void HOST_CALL QENBNK100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "QENBNK");
}

MODULE_EXPORT void HOST_CALL RUNSETBNK(uint32_t index, const char* name)
{
    CreateAndBeginExport<CBnkInstance>(index, name, &CBnkInstance::RunSet);
}

MODULE_EXPORT void HOST_CALL CLSSETBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL VALDATBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::OnItemMapChanged);
}

MODULE_EXPORT void HOST_CALL STADATBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::OnItemStateChanged);
}

MODULE_EXPORT void HOST_CALL TITDATBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::OnItemTitlesChanged);
}

MODULE_EXPORT void HOST_CALL HLPDATBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::OnItemHelpsChanged);
}

MODULE_EXPORT void HOST_CALL SENSETBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::OnSensorTableChanged);
}

MODULE_EXPORT void HOST_CALL CMDSETBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::OnCommandTableChanged);
}

MODULE_EXPORT void HOST_CALL ENGSETBNK(uint32_t index, const char* name)
{
    ActionExport(index, name, &CBnkInstance::OnEngineTableChanged);
}

MODULE_EXPORT void HOST_CALL CONSETBNK(uint32_t, const char*)
{
    ExportScope scope;
}

MODULE_EXPORT void HOST_CALL DECSETBNK(uint32_t, const char*)
{
    ExportScope scope;
}

MODULE_EXPORT void HOST_CALL TIMSETBNK(uint32_t, const char*)
{
    ExportScope scope;
}
