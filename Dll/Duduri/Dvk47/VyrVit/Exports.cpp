// The library's exports, as the host finds them by name.
#include "VitDisplays.h"
#include "VitInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRVIT100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRVIT");
}

MODULE_EXPORT void HOST_CALL RUNSETVIT(uint32_t index, const char* name)
{
    RunSetExport<CVitInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL SENSETVIT(uint32_t index, const char* name)
{
    ActionExport<CVitInstance>(index, name, &CVitInstance::ObjectChanged, WATCH_MEASUREMENTS);
}

MODULE_EXPORT void HOST_CALL VALSETVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL STASETVIT(uint32_t index, const char* name)
{
    ActionExport<CVitInstance>(index, name, &CVitInstance::ObjectChanged, WATCH_STATE);
}

MODULE_EXPORT void HOST_CALL ACMSETVIT(uint32_t index, const char* name)
{
    ActionExport<CVitInstance>(index, name, &CVitInstance::ObjectChanged, WATCH_ACM);
}

MODULE_EXPORT void HOST_CALL DCMSETVIT(uint32_t index, const char* name)
{
    ActionExport<CVitInstance>(index, name, &CVitInstance::ObjectChanged, WATCH_DCM);
}

MODULE_EXPORT void HOST_CALL TVDSETVIT(uint32_t index, const char* name)
{
    ActionExport<CVitInstance>(index, name, &CVitInstance::ObjectChanged, WATCH_TVD);
}

MODULE_EXPORT void HOST_CALL TMDSETVIT(uint32_t index, const char* name)
{
    ActionExport<CVitInstance>(index, name, &CVitInstance::ObjectChanged, WATCH_TMD);
}

MODULE_EXPORT void HOST_CALL TVFSETVIT(uint32_t index, const char* name)
{
    ActionExport<CVitInstance>(index, name, &CVitInstance::ObjectChanged, WATCH_TVF);
}

MODULE_EXPORT void HOST_CALL DEBECHVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::BeginMapAction);
}

MODULE_EXPORT void HOST_CALL RSTECHVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETVIT(uint32_t index, const char* name)
{
    ActionExport(index, name, &CVitInstance::OnConnection);
}

MODULE_EXPORT void HOST_CALL DECSETVIT(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETVIT(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT char* HOST_CALL TIMVITERR(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &SpeedErrorTimeText);
}

MODULE_EXPORT char* HOST_CALL TIMMODERR(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &ModeErrorTimeText);
}

MODULE_EXPORT char* HOST_CALL TIMVITOUT(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &OutputTimeText);
}
