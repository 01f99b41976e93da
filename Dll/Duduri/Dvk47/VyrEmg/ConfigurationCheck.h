#pragma once

#include "Capabilities.h"
#include "ToothTables.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vyremg
{

// One line of the check's report: a text, optionally followed by a number and a closing text.
struct Fault
{
    uint32_t text;
    int number = -1;      // none when negative
    uint32_t closing = 0; // a second text after the number
    bool bracket = false; // " )" after the number

    bool operator==(const Fault&) const = default;
};
using Faults = std::vector<Fault>;

// The line as the report shows it.
std::wstring FaultText(const Fault& fault);

// The configuration the rules judge: the copies of the engine and flywheel tables (of their
// layouts) and what the ECU can do.
struct Configuration
{
    std::span<const uint16_t> engine;
    std::span<const uint16_t> flywheel;
    Capabilities caps;
};

// Phases, cylinders and banks, flywheel. `cylindersOk` and `flywheelOk` say whether the tooth
// tables can be judged (both must hold).
struct PhaseVerdict
{
    bool passed = true;
    bool cylindersOk = true;
    bool flywheelOk = true;
};
PhaseVerdict CheckEngineFlywheelPhases(const Configuration& config, Faults& faults);
bool CheckInjection(const Configuration& config, Faults& faults);
bool CheckIgnition(const Configuration& config, Faults& faults);
// The scale inputs of the rail 2 piloting map; `named` tells whether an identifier names an object.
void CheckRailScales(const Configuration& config, const std::function<bool(uint32_t id)>& named,
                     Faults& faults);

// The stored tables that differ from what the flywheel and cylinders give, in the order
// flywheel, tooth interval, tooth angle, tooth position, tooth reference.
enum FlywheelPart : size_t
{
    PART_FLYWHEEL,
    PART_INTERVAL,
    PART_ANGLE,
    PART_POSITION,
    PART_REFERENCE,
    FLYWHEEL_PARTS,
};
struct Regenerated
{
    Words flywheel;
    ToothTables teeth;
    std::vector<FlywheelPart> differing;
};
Regenerated RegenerateFlywheel(const Words& engine, const Words& flywheel, const ToothTables& stored);
const Words& PartOf(const Regenerated& made, FlywheelPart part);

} // namespace vyremg
