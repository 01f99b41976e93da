// The library's exports, as the host finds them by name.
#include "EmgInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

namespace
{

void BeginEdit(CEmgInstance& inst, const std::string& name)
{
    inst.BeginAction(name, ACTION_EDIT);
}

void BeginRail1Scales(CEmgInstance& inst, const std::string& name)
{
    inst.BeginAction(name, ACTION_RAIL1_SCALES);
}

void BeginRail2Scales(CEmgInstance& inst, const std::string& name)
{
    inst.BeginAction(name, ACTION_RAIL2_SCALES);
}

} // namespace

MODULE_EXPORT void HOST_CALL VYREMG100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYREMG");
}

MODULE_EXPORT void HOST_CALL RUNSETEMG(uint32_t index, const char* name)
{
    CreateAndRunSetExport(index, name, &CEmgInstance::RunSet);
}

MODULE_EXPORT void HOST_CALL CLSSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::OnMeasurementListChanged);
}

MODULE_EXPORT void HOST_CALL CONSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::OnConnect);
}

MODULE_EXPORT void HOST_CALL DECSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL TIMSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL DEBSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &BeginEdit);
}

MODULE_EXPORT void HOST_CALL RM0SETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &BeginRail1Scales);
}

MODULE_EXPORT void HOST_CALL RM1SETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &BeginRail2Scales);
}

MODULE_EXPORT void HOST_CALL RSTSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETEMG(uint32_t index, const char* name)
{
    ActionExport(index, name, &CEmgInstance::TransmissionError);
}
