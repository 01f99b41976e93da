#pragma once

#include "Framework/Protocol/ModuleInstance.h"

#include <cstdint>
#include <string>

// The computation follows the changes of the engine speed and the dwell angle.
inline constexpr uint32_t DWELL_ACTIVE = 0x1;
// A start is in progress.
inline constexpr uint32_t DWELL_STARTING = 0x2;

// One document's coil dwell computation: from RUNTIMBOB until CLSTIMBOB, TIM_DWELL_0 is kept
// equal to the time that the dwell angle takes at the engine speed.
class CDispInstance : public CModuleInstance
{
public:
    using CModuleInstance::CModuleInstance;

    // RUNTIMBOB: starts the computation, once; a start that fails ends the action.
    void RunTim(const std::string& name);
    // CLSTIMBOB: stops the computation started under that name.
    void CloseTim(const std::string& name);
    // REGTIMBOB and ANGTIMBOB: the engine speed or the dwell angle changed.
    void EngineSpeedChanged(const std::string& name);
    void DwellAngleChanged(const std::string& name);

    uint32_t selectionMask = 0;
    uint32_t dwellState = 0;
    int32_t engineSpeed = 0;
    // A fraction of 720 degrees, 0x10000 for the whole cycle.
    int32_t dwellAngle = 0;

private:
    void ReadUserLists();
    bool StartDwell();
    void ComputeDwellTime();
};
