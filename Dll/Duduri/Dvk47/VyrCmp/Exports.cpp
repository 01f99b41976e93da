// The library's exports, as the host finds them by name.
#include "CmpInstance.h"

#include "CmpDisplays.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"
#include "Framework/Strategy/StrategyExports.h"

MODULE_EXPORT void HOST_CALL VYRCMP100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRCMP");
}

MODULE_EXPORT void HOST_CALL RUNSETCMP(uint32_t index, const char* name)
{
    RunSetExport<CCmpInstance>(index, name);
}

MODULE_EXPORT void HOST_CALL CLSSETCMP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmpInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETCMP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmpInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETCMP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmpInstance::OnTableChanged);
}

MODULE_EXPORT void HOST_CALL DEBSETCMP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmpInstance::BeginMapAction);
}

MODULE_EXPORT void HOST_CALL RSTSETCMP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmpInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETCMP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmpInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETCMP(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmpInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CONSETCMP(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL DECSETCMP(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT void HOST_CALL TIMSETCMP(uint32_t, const char*)
{
    NoActionExport();
}

MODULE_EXPORT char* HOST_CALL AFFGLIC(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &FreezeStateText);
}

MODULE_EXPORT char* HOST_CALL AFFCBNG(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &CutStateText);
}

MODULE_EXPORT char* HOST_CALL AFFCLMB(int32_t value, int32_t flag)
{
    return AFFCBNG(value, flag);
}
