#include "YcanInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRYCA100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRYCA");
}

MODULE_EXPORT void HOST_CALL RUNSETYCA(uint32_t index, const char* name)
{
    RunSetExport<CYcanInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL VERSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::OnValueTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::BeginEdit);
}

MODULE_EXPORT void HOST_CALL RSTSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL TIMSETYCA(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL CONSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::Connected);
}

MODULE_EXPORT void HOST_CALL DECSETYCA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CYcanInstance::Disconnected);
}

MODULE_EXPORT char* HOST_CALL VALYCAN(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CYcanInstance::ValueText);
}
