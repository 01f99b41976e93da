// The library's exports, as the host finds them by name.
#include "CmdInstance.h"
#include "DisplayFormats.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

namespace
{

// The display texts whose format depends on a flag of the last recompute.
template <bool CCmdInstance::*Flag>
std::string Duty(const CCmdInstance& inst, int32_t value, int32_t flag)
{
    return vyrcmd::DutyCycleText(inst.*Flag, value, flag);
}

template <bool CCmdInstance::*Flag>
std::string Pid(const CCmdInstance& inst, int32_t value, int32_t)
{
    return vyrcmd::PidGainText(inst.*Flag, value);
}

std::string IntakeDuty(const CCmdInstance& inst, int32_t value, int32_t flag)
{
    return vyrcmd::DutyCycleText(inst.intakeDelay1 || inst.intakeDelay2, value, flag);
}

std::string ExhaustDuty(const CCmdInstance& inst, int32_t value, int32_t flag)
{
    return vyrcmd::DutyCycleText(inst.exhaustDelay1 || inst.exhaustDelay2, value, flag);
}

} // namespace

MODULE_EXPORT void HOST_CALL VYRCMD100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRCMD");
}

MODULE_EXPORT void HOST_CALL RUNSETCMD(uint32_t index, const char* name)
{
    CreateAndRunSetExport(index, name, &CCmdInstance::RunSet);
}

MODULE_EXPORT void HOST_CALL CLSSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL VALSETCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_CONFIG_TABLE);
}

MODULE_EXPORT void HOST_CALL MOTSETCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_FLYWHEEL);
}

MODULE_EXPORT void HOST_CALL SENSETCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_INPUTS_TABLE);
}

MODULE_EXPORT void HOST_CALL BNKSETCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_BANK_VALUE);
}

MODULE_EXPORT void HOST_CALL VALMPCCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_MPC_MAP);
}

MODULE_EXPORT void HOST_CALL VALMPDCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_MPD_MAP);
}

MODULE_EXPORT void HOST_CALL STAMPCCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_MPC_STATE);
}

MODULE_EXPORT void HOST_CALL STAMPDCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_MPD_STATE);
}

MODULE_EXPORT void HOST_CALL DEBSETCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::BeginAction, ACTION_EDIT);
}

MODULE_EXPORT void HOST_CALL RSTSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL CTOSETCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::BeginAction, ACTION_REV_COUNTER);
}

MODULE_EXPORT void HOST_CALL NORSETCMD(uint32_t index, const char* name)
{
    ActionExport<CCmdInstance>(index, name, &CCmdInstance::BeginAction, ACTION_CLAMP);
}

MODULE_EXPORT void HOST_CALL CONSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::Connected);
}

MODULE_EXPORT void HOST_CALL DECSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL TIMSETCMD(uint32_t index, const char* name)
{
    ActionExport(index, name, &CCmdInstance::Ignore);
}

MODULE_EXPORT char* HOST_CALL VALAUXCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CCmdInstance::MapCellText);
}

MODULE_EXPORT char* HOST_CALL VARAUXCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CCmdInstance::CommandValueText);
}

MODULE_EXPORT char* HOST_CALL CAMRCMCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, IntakeDuty);
}

MODULE_EXPORT char* HOST_CALL CEMRCMCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, ExhaustDuty);
}

MODULE_EXPORT char* HOST_CALL CA0RCOCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Duty<&CCmdInstance::intakeDelay1>);
}

MODULE_EXPORT char* HOST_CALL CA1RCOCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Duty<&CCmdInstance::intakeDelay2>);
}

MODULE_EXPORT char* HOST_CALL CE0RCOCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Duty<&CCmdInstance::exhaustDelay1>);
}

MODULE_EXPORT char* HOST_CALL CE1RCOCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Duty<&CCmdInstance::exhaustDelay2>);
}

MODULE_EXPORT char* HOST_CALL EL0RCOCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Duty<&CCmdInstance::asyncSlot0>);
}

MODULE_EXPORT char* HOST_CALL EL1RCOCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Duty<&CCmdInstance::asyncSlot1>);
}

MODULE_EXPORT char* HOST_CALL CA0PIDCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Pid<&CCmdInstance::intakeDelay1>);
}

MODULE_EXPORT char* HOST_CALL CA1PIDCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Pid<&CCmdInstance::intakeDelay2>);
}

MODULE_EXPORT char* HOST_CALL CE0PIDCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Pid<&CCmdInstance::exhaustDelay1>);
}

MODULE_EXPORT char* HOST_CALL CE1PIDCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Pid<&CCmdInstance::exhaustDelay2>);
}

MODULE_EXPORT char* HOST_CALL EL0PIDCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Pid<&CCmdInstance::asyncSlot0>);
}

MODULE_EXPORT char* HOST_CALL EL1PIDCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport<CCmdInstance>(index, item, value, flag, Pid<&CCmdInstance::asyncSlot1>);
}
