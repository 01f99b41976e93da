// The library's exports, as the host finds them by name.
#include "DispInstance.h"
#include "EngineTexts.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

namespace
{

using vyrdisp::EngineDisplay;

template <EngineDisplay Display>
std::string Text(int32_t value, int32_t changing)
{
    return vyrdisp::EngineDisplayText(Display, value, changing);
}

} // namespace

MODULE_EXPORT void HOST_CALL VYRDISP100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRDISP");
}

// The start is the host's action: one that cannot create its instance is ended, whatever the index.
MODULE_EXPORT void HOST_CALL RUNTIMBOB(uint32_t index, const char* name)
{
    CreateAndBeginExport(index, name, &CDispInstance::RunTim);
}

MODULE_EXPORT void HOST_CALL CLSTIMBOB(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDispInstance::CloseTim);
}

MODULE_EXPORT void HOST_CALL REGTIMBOB(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDispInstance::EngineSpeedChanged);
}

MODULE_EXPORT void HOST_CALL ANGTIMBOB(uint32_t index, const char* name)
{
    ActionExport(index, name, &CDispInstance::DwellAngleChanged);
}

MODULE_EXPORT char* HOST_CALL GEARPOS(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::GearPosition>);
}

MODULE_EXPORT char* HOST_CALL GEARPSH(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::GearShift>);
}

MODULE_EXPORT char* HOST_CALL TYPCAPTVOL(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::SensorType>);
}

MODULE_EXPORT char* HOST_CALL TYPTARGLIM(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::LimiterTarget>);
}

MODULE_EXPORT char* HOST_CALL TURBOSPEED(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::TurboSpeed>);
}

MODULE_EXPORT char* HOST_CALL TURBOACCEL(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::TurboAcceleration>);
}

MODULE_EXPORT char* HOST_CALL LOADSTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::LoadState>);
}

MODULE_EXPORT char* HOST_CALL ENGSTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::EngineState>);
}

MODULE_EXPORT char* HOST_CALL LIMSTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::LimiterState>);
}

MODULE_EXPORT char* HOST_CALL LIMACTIV(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::LimiterActive>);
}

MODULE_EXPORT char* HOST_CALL LMBSTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::LambdaState>);
}

MODULE_EXPORT char* HOST_CALL BANGSTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::BangState>);
}

MODULE_EXPORT char* HOST_CALL ERRORSTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::ErrorState>);
}

MODULE_EXPORT char* HOST_CALL ERVITSTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::SpeedErrorState>);
}

MODULE_EXPORT char* HOST_CALL TURBOMODE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::TurboMode>);
}

MODULE_EXPORT char* HOST_CALL LIMFLATPMF(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::FlatLimit>);
}

MODULE_EXPORT char* HOST_CALL STAFLATPMF(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::FlatState>);
}

MODULE_EXPORT char* HOST_CALL RSTISTATE(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::RstiState>);
}

MODULE_EXPORT char* HOST_CALL RAZDIFELM(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::ResetDifference>);
}

MODULE_EXPORT char* HOST_CALL ATTMAXELM(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::MaxAttenuation>);
}

MODULE_EXPORT char* HOST_CALL RCOMAXELM(int32_t value, int32_t flag)
{
    return DisplayExport(value, flag, &Text<EngineDisplay::MaxRatio>);
}
