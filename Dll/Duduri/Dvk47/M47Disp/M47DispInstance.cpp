#include "M47DispInstance.h"

#include "EngineStateTexts.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Protocol/DisplayModule.h"

#include "plat/Constants.h"

namespace
{

constexpr uint32_t IDS_DISPLAY_RUNNING = DISPLAY_TEXT_BASE + 10;

} // namespace

void CM47DispInstance::BeginEngineState(const std::string& name)
{
    if (displayState & STATE_DISPLAY_ACTIVE)
    {
        ShowMachineMessage(*this, IDS_DISPLAY_RUNNING, plat::MB_OK | plat::MB_ICONERROR);
        EndAction(*this, name);
        return;
    }
    displayState |= STATE_DISPLAY_ACTIVE;
    actionName = name;
    // The action stays open while the display runs, whatever the publication gave.
    PublishEngineState();
}

void CM47DispInstance::StopEngineState(const std::string& name)
{
    if ((displayState & STATE_DISPLAY_ACTIVE) && name == actionName)
        displayState &= ~STATE_DISPLAY_ACTIVE;
}

void CM47DispInstance::RpmFlagChanged(const std::string& name)
{
    if ((displayState & STATE_DISPLAY_ACTIVE) && name == rpmFlagName)
        PublishEngineState();
}

void CM47DispInstance::PhaseFlagChanged(const std::string& name)
{
    if ((displayState & STATE_DISPLAY_ACTIVE) && name == phaseFlagName)
        PublishEngineState();
}

void CM47DispInstance::PublishEngineState()
{
    int32_t rpmFlags = 0;
    int32_t phaseFlags = 0;
    if (!ReadValueInt(*this, rpmFlagName, rpmFlags) || !ReadValueInt(*this, phaseFlagName, phaseFlags))
        return;
    const uint32_t state = m47disp::CombinedState(rpmFlags, phaseFlags);
    PublishText(regimeTextName, lastRegimeState, m47disp::REGIME_TEXT_BITS, state, &m47disp::RegimeText);
    PublishText(engineTextName, lastEngineState, m47disp::ENGINE_TEXT_BITS, state, &m47disp::EngineText);
}

void CM47DispInstance::PublishText(const std::string& textName, uint32_t& lastState, uint32_t mask,
                                   uint32_t state, std::string (*build)(uint32_t state))
{
    if (((state ^ lastState) & mask) != 0 && !WriteValueText(*this, textName, build(state)))
        return;
    lastState = state;
}
