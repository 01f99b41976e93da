#include "SrnInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRSRN100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRSRN");
}

MODULE_EXPORT void HOST_CALL RUNSETSRN(uint32_t index, const char* name)
{
    RunSetExport<CSrnInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL VLMSETSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::OnFlywheelChanged);
}

MODULE_EXPORT void HOST_CALL PMHTYPSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_TYPE, SENSOR_PMH));
}

MODULE_EXPORT void HOST_CALL AD0TYPSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_TYPE, SENSOR_AD0));
}

MODULE_EXPORT void HOST_CALL EC0TYPSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_TYPE, SENSOR_EC0));
}

MODULE_EXPORT void HOST_CALL AD1TYPSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_TYPE, SENSOR_AD1));
}

MODULE_EXPORT void HOST_CALL EC1TYPSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_TYPE, SENSOR_EC1));
}

MODULE_EXPORT void HOST_CALL RSTTYPSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::CancelTypeAction);
}

MODULE_EXPORT void HOST_CALL FEMTYPSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::EndTypeTransmission);
}

MODULE_EXPORT void HOST_CALL ERRTYPSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::TypeTransmissionError);
}

MODULE_EXPORT void HOST_CALL PMHANGSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_ANGLE, SENSOR_PMH));
}

MODULE_EXPORT void HOST_CALL AD0ANGSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_ANGLE, SENSOR_AD0));
}

MODULE_EXPORT void HOST_CALL EC0ANGSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_ANGLE, SENSOR_EC0));
}

MODULE_EXPORT void HOST_CALL AD1ANGSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_ANGLE, SENSOR_AD1));
}

MODULE_EXPORT void HOST_CALL EC1ANGSRN(uint32_t index, const char* name)
{
    ActionExport<CSrnInstance>(index, name, &CSrnInstance::BeginAction, ActionKind(SRN_ANGLE, SENSOR_EC1));
}

MODULE_EXPORT void HOST_CALL RSTANGSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::CancelAngleAction);
}

MODULE_EXPORT void HOST_CALL FEMANGSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::EndAngleTransmission);
}

MODULE_EXPORT void HOST_CALL ERRANGSRN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSrnInstance::AngleTransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETSRN(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETSRN(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETSRN(uint32_t, const char*)
{
    NoActionExport();
}
