#include "StrInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

namespace
{

class CStrApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CStrInstance>(index, *this);
    }
};

LoadedApp<CStrApp> theApp;

} // namespace

MODULE_EXPORT void HOST_CALL FIXSTR100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "FIXSTR");
}

MODULE_EXPORT void HOST_CALL RUNSETSTR(uint32_t index, const char* name)
{
    RunSetExport<CStrInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::OnInputsChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBMAPSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::BeginMapAction);
}

MODULE_EXPORT void HOST_CALL RSTMAPSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMMAPSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRMAPSTR(uint32_t index, const char* name)
{
    ActionExport(index, name, &CStrInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETSTR(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETSTR(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETSTR(uint32_t, const char*)
{
    NoActionExport();
}
