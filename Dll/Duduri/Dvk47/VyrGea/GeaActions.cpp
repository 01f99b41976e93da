// What reaches the running setting action besides its protocol steps: the live gear position
// for the gear recording.
#include "GeaInstance.h"

#include "Framework/Host/ValueRequests.h"

void CGeaInstance::OnGearPositionValue(const std::string& name)
{
    if ((state & STATE_ACTION_RUNNING) && !gearPositionValueName.empty() && name == gearPositionValueName)
        ReadValueInt(*this, name, gearPositionValue);
}
