#include "FlywheelTable.h"

#include "Framework/Tables/EngineTables.h"

#include <algorithm>

namespace vyrcmd
{
namespace
{

uint32_t PulseBound(const FlywheelTable& flywheel)
{
    const uint32_t teethPerCycle = 2 * static_cast<uint32_t>(flywheel.NominalTeeth());
    const uint32_t d = teethPerCycle * flywheel.Word(FLY_PITCH);
    const uint32_t k = (d >> 16) + 1 + ((d & 0xFFFF) > 0x8000 ? 1 : 0);
    return teethPerCycle / k;
}

} // namespace

void BoundPulseCountByFlywheel(const std::vector<uint16_t>& table, CommandLimits& limits)
{
    const FlywheelTable flywheel(table);
    if (!flywheel.IsLayout())
        return;
    limits.maxSrel = std::min(limits.maxSrelRead, PulseBound(flywheel));
    limits.minSrel = std::min(limits.minSrel, limits.maxSrel);
}

std::array<bool, 4> CamshaftsWithPhaseSensor(const std::vector<uint16_t>& table)
{
    std::array<bool, 4> present{};
    const FlywheelTable flywheel(table);
    if (!flywheel.IsLayout())
        return present;
    for (size_t phase = 0; phase < FLY_PHASE_INPUTS; ++phase)
        if (flywheel.Marks(phase) != 0)
            present[static_cast<size_t>(flywheel.Camshaft(phase))] = true;
    return present;
}

} // namespace vyrcmd
