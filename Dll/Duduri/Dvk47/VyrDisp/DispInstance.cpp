#include "DispInstance.h"

#include "DwellTime.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include "plat/Constants.h"

namespace
{

constexpr const char* ENGINE_SPEED = "ENGINE_RPMMES_0";
constexpr const char* DWELL_ANGLE = "ANG_DWELL_0";
constexpr const char* DWELL_TIME = "TIM_DWELL_0";

} // namespace

void CDispInstance::RunTim(const std::string& name)
{
    if (dwellState & (DWELL_ACTIVE | DWELL_STARTING))
        return;
    dwellState = DWELL_STARTING;
    actionName = name;
    ReadUserLists();
    if (StartDwell())
    {
        // The action stays open while the computation runs.
        dwellState = DWELL_ACTIVE;
        return;
    }
    ShowMachineMessage(*this, vyrdisp::IDS_DWELL_ABORTED, plat::MB_OK | plat::MB_ICONERROR);
    EndAction(*this, name);
    dwellState = 0;
}

void CDispInstance::CloseTim(const std::string& name)
{
    if (name == actionName && (dwellState & DWELL_ACTIVE))
        dwellState &= ~DWELL_ACTIVE;
}

void CDispInstance::EngineSpeedChanged(const std::string&)
{
    if (!(dwellState & DWELL_ACTIVE))
        return;
    ReadValueInt(*this, ENGINE_SPEED, engineSpeed);
    ComputeDwellTime();
}

void CDispInstance::DwellAngleChanged(const std::string&)
{
    if (!(dwellState & DWELL_ACTIVE))
        return;
    ReadValueInt(*this, DWELL_ANGLE, dwellAngle);
    ComputeDwellTime();
}

void CDispInstance::ReadUserLists()
{
    ReadMachineName(*this);
    int32_t mask = 0;
    ReadUserValue(*this, "VALUSER_LSTSEL", mask);
    selectionMask = static_cast<uint32_t>(mask);
}

bool CDispInstance::StartDwell()
{
    for (const char* variable : {ENGINE_SPEED, DWELL_ANGLE, DWELL_TIME})
        if (!HasVariable(*this, variable))
            return false;
    if (!ReadValueInt(*this, ENGINE_SPEED, engineSpeed) || !ReadValueInt(*this, DWELL_ANGLE, dwellAngle))
        return false;
    // A failed write is reported and does not stop the start: the next change writes again.
    ComputeDwellTime();
    return true;
}

void CDispInstance::ComputeDwellTime()
{
    WriteValueInt(*this, DWELL_TIME, vyrdisp::DwellTime(engineSpeed, dwellAngle));
}
