#pragma once

#include <cstdint>
#include <string>

namespace vyrdisp
{

// The kinds of live engine value the module shows, one display export each.
enum class EngineDisplay
{
    GearPosition,      // GEARPOS
    GearShift,         // GEARPSH
    SensorType,        // TYPCAPTVOL
    LimiterTarget,     // TYPTARGLIM
    TurboSpeed,        // TURBOSPEED
    TurboAcceleration, // TURBOACCEL
    LoadState,         // LOADSTATE
    EngineState,       // ENGSTATE
    LimiterState,      // LIMSTATE
    LimiterActive,     // LIMACTIV
    LambdaState,       // LMBSTATE
    BangState,         // BANGSTATE
    ErrorState,        // ERRORSTATE
    SpeedErrorState,   // ERVITSTATE
    TurboMode,         // TURBOMODE
    FlatLimit,         // LIMFLATPMF
    FlatState,         // STAFLATPMF
    RstiState,         // RSTISTATE
    ResetDifference,   // RAZDIFELM
    MaxAttenuation,    // ATTMAXELM
    MaxRatio,          // RCOMAXELM
    Count,
};

// The eight-column text of a raw value; a non-zero `changing` asks for the text of a variation,
// the value then centred on 0x8000 (0x4000 for MaxRatio). Words come from the string table.
std::string EngineDisplayText(EngineDisplay display, int32_t value, int32_t changing);

} // namespace vyrdisp
