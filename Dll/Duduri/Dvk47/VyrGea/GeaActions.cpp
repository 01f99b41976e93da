// What reaches the running setting action besides its protocol steps: the live gear position,
// the host's clock and the disconnection, for the gear recording.
#include "GeaInstance.h"
#include "GeaSettingDialog.h"

#include "Framework/Host/ValueRequests.h"

void CGeaInstance::OnGearPositionValue(const std::string& name)
{
    if ((state & STATE_ACTION_RUNNING) && !gearPositionValueName.empty() && name == gearPositionValueName)
        ReadValueInt(*this, name, gearPositionValue);
}

void CGeaInstance::OnTimerTick(const std::string& name)
{
    if ((state & STATE_ACTION_RUNNING) && name == actionName && settingDialog)
        settingDialog->StepRecording();
}

void CGeaInstance::OnDisconnect(const std::string& name)
{
    if ((state & STATE_ACTION_RUNNING) && name == actionName && settingDialog)
        settingDialog->AbortRecording();
}
