#include "CalInstance.h"

#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRCAL100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRCAL");
}

MODULE_EXPORT void HOST_CALL RUNSETCAL(uint32_t index, const char* name)
{
    RunSetExport<CCalInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETCAL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETCAL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETCAL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL SENSETCAL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::OnSensorConfigChanged);
}

MODULE_EXPORT void HOST_CALL CMDSETCAL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::OnCommandConfigChanged);
}

MODULE_EXPORT void HOST_CALL TIMSETCAL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::OnTick);
}

MODULE_EXPORT void HOST_CALL CONSETCAL(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETCAL(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::OnDisconnect);
}

MODULE_EXPORT void HOST_CALL DEBSETBRA(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_BRA);
}

MODULE_EXPORT void HOST_CALL RSTSETBRA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETBRA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETBRA(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETRAC(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_RAC);
}

MODULE_EXPORT void HOST_CALL RSTSETRAC(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETRAC(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETRAC(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETRAP(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_RAP);
}

MODULE_EXPORT void HOST_CALL RSTSETRAP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETRAP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETRAP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETPA0(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_PA0);
}

MODULE_EXPORT void HOST_CALL RSTSETPA0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETPA0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETPA0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETPA1(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_PA1);
}

MODULE_EXPORT void HOST_CALL RSTSETPA1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETPA1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETPA1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETPED(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_PED);
}

MODULE_EXPORT void HOST_CALL RSTSETPED(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETPED(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETPED(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETME0(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_ME0);
}

MODULE_EXPORT void HOST_CALL RSTSETME0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETME0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETME0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETME1(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_ME1);
}

MODULE_EXPORT void HOST_CALL RSTSETME1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETME1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETME1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETVG0(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_VG0);
}

MODULE_EXPORT void HOST_CALL RSTSETVG0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETVG0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETVG0(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETVG1(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_VG1);
}

MODULE_EXPORT void HOST_CALL RSTSETVG1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETVG1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETVG1(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBSETVG2(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::BeginAction, DEV_VG2);
}

MODULE_EXPORT void HOST_CALL RSTSETVG2(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETVG2(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETVG2(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCalInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL VALSETRAC(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_RAC);
}

MODULE_EXPORT void HOST_CALL VALSETRAP(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_RAP);
}

MODULE_EXPORT void HOST_CALL VALSETPA0(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_PA0);
}

MODULE_EXPORT void HOST_CALL VALSETPA1(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_PA1);
}

MODULE_EXPORT void HOST_CALL VALSETPED(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_PED);
}

MODULE_EXPORT void HOST_CALL VALSETME0(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_ME0);
}

MODULE_EXPORT void HOST_CALL VALSETME1(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_ME1);
}

MODULE_EXPORT void HOST_CALL VALSETVG0(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_VG0);
}

MODULE_EXPORT void HOST_CALL VALSETVG1(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_VG1);
}

MODULE_EXPORT void HOST_CALL VALSETVG2(uint32_t index, const char* name)
{
    ActionExport<CCalInstance>(index, name, &CCalInstance::OnMeasuredValue, DEV_VG2);
}
