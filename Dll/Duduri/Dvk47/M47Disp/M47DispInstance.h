#pragma once

#include "Framework/Protocol/ModuleInstance.h"

#include <cstdint>
#include <string>

// The host's display of the engine state runs.
inline constexpr uint32_t STATE_DISPLAY_ACTIVE = 0x1;

// One document's engine state display: from DEBENGSTA until RSTENGSTA, the status words of the
// engine speed and phase measurements are kept written out as the texts ETAT_REGIME and
// ETAT_MOTEUR.
class CM47DispInstance : public CModuleInstance
{
public:
    using CModuleInstance::CModuleInstance;

    // DEBENGSTA: begins the display, refused while one runs.
    void BeginEngineState(const std::string& name);
    // RSTENGSTA: stops the display begun under that name.
    void StopEngineState(const std::string& name);
    // REGENGSTA and PHAENGSTA: a status word changed.
    void RpmFlagChanged(const std::string& name);
    void PhaseFlagChanged(const std::string& name);

    uint32_t displayState = 0;
    std::string rpmFlagName = "FLAG_RPMMES_0";
    std::string phaseFlagName = "FLAG_PHAMES_0";
    std::string engineTextName = "ETAT_MOTEUR";
    std::string regimeTextName = "ETAT_REGIME";
    // The combined state word each text was last written for; all bits set until then. Each
    // advances only when its text was written, so a failed write is made again next time.
    uint32_t lastRegimeState = 0xFFFFFFFF;
    uint32_t lastEngineState = 0xFFFFFFFF;

private:
    void PublishEngineState();
    void PublishText(const std::string& textName, uint32_t& lastState, uint32_t mask, uint32_t state,
                     std::string (*build)(uint32_t state));
};
