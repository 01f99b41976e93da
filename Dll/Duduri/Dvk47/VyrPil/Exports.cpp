// The library's exports, as the host finds them by name.
#include "PilInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

namespace
{

// The disconnection and timer exports share one body that does nothing.
void Nothing(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::Ignore);
}

} // namespace

MODULE_EXPORT void HOST_CALL VYRPIL100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRPIL");
}

MODULE_EXPORT void HOST_CALL RUNSETPIL(uint32_t index, const char* name)
{
    CreateAndRunSetExport(index, name, &CPilInstance::RunSet);
}

MODULE_EXPORT void HOST_CALL CLSSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::RecordChanged);
}

MODULE_EXPORT void HOST_CALL ORDSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::OrderTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::InputTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::BeginSetAction);
}

MODULE_EXPORT void HOST_CALL RSTSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::CancelSetAction);
}

MODULE_EXPORT void HOST_CALL FEMSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::EndSetTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::SetTransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBORDPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::BeginOrderAction);
}

MODULE_EXPORT void HOST_CALL RSTORDPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::CancelOrderAction);
}

MODULE_EXPORT void HOST_CALL FEMORDPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::EndOrderTransmission);
}

MODULE_EXPORT void HOST_CALL ERRORDPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::OrderTransmissionError);
}

MODULE_EXPORT void HOST_CALL INISETPIL(uint32_t index, const char* name)
{
    ActionExport<CPilInstance>(index, name, &CPilInstance::BeginAction, ACTION_REINIT);
}

MODULE_EXPORT void HOST_CALL NORSETPIL(uint32_t index, const char* name)
{
    ActionExport<CPilInstance>(index, name, &CPilInstance::BeginAction, ACTION_CLAMP);
}

MODULE_EXPORT void HOST_CALL COPSETPIL(uint32_t index, const char* name)
{
    ActionExport<CPilInstance>(index, name, &CPilInstance::BeginAction, ACTION_COPY);
}

MODULE_EXPORT void HOST_CALL COLSETPIL(uint32_t index, const char* name)
{
    ActionExport<CPilInstance>(index, name, &CPilInstance::BeginAction, ACTION_PASTE);
}

MODULE_EXPORT void HOST_CALL COSSETPIL(uint32_t index, const char* name)
{
    ActionExport<CPilInstance>(index, name, &CPilInstance::BeginAction, ACTION_SPECIAL_PASTE);
}

MODULE_EXPORT void HOST_CALL CONSETPIL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CPilInstance::Connected);
}

MODULE_EXPORT void HOST_CALL DECSETPIL(uint32_t index, const char* name)
{
    Nothing(index, name);
}

MODULE_EXPORT void HOST_CALL TIMSETPIL(uint32_t index, const char* name)
{
    Nothing(index, name);
}

MODULE_EXPORT char* HOST_CALL MAPPILOT(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CPilInstance::MapCellText);
}

MODULE_EXPORT char* HOST_CALL VALPILOT(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CPilInstance::VariableText);
}
