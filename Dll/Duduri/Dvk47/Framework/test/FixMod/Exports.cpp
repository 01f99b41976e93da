#include "FixApp.h"
#include "FixInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

std::unique_ptr<CModuleInstance> CFixApp::NewInstance(int32_t index)
{
    return std::make_unique<CFixInstance>(index, *this);
}

namespace
{

LoadedApp<CFixApp> theApp;

void Change(CFixInstance& inst, const std::string& name)
{
    inst.ObjectChanged(name);
}

void Begin(CFixInstance& inst, const std::string& name)
{
    inst.BeginAction(name);
}

std::string Blank(int32_t value, int32_t flag)
{
    return flag ? std::string("  ->STAB") : std::to_string(value);
}

} // namespace

MODULE_EXPORT void HOST_CALL FIXMOD100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "FIXMOD");
}

MODULE_EXPORT void HOST_CALL RUNSETFIX(uint32_t index, const char* name)
{
    CreateAndRunSetExport(index, name, &CFixInstance::RunSet);
}

MODULE_EXPORT void HOST_CALL CLSSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &CFixInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &CFixInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &Change);
}

MODULE_EXPORT void HOST_CALL DEBSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &Begin);
}

MODULE_EXPORT void HOST_CALL RSTSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &CFixInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &CFixInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &CFixInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETFIX(uint32_t index, const char* name)
{
    ActionExport(index, name, &CFixInstance::Ignore);
}

MODULE_EXPORT char* HOST_CALL VALDISFIX(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CFixInstance::DisplayValue);
}

MODULE_EXPORT char* HOST_CALL BLKDISFIX(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Blank);
}

MODULE_EXPORT void HOST_CALL PRBSETFIX(uint32_t index, const char* command)
{
    CreateAndRunSetExport(index, command, &CFixInstance::Probe);
}

MODULE_EXPORT char* HOST_CALL PRBDISFIX(int32_t value, int32_t flag)
{
    (void)value;
    (void)flag;
    return DisplayText(CFixInstance::lastProbe);
}
