#include "FlywheelTable.h"

#include <algorithm>

namespace vyrcmd
{
namespace
{

constexpr size_t FW_TEETH = 1;
constexpr size_t FW_CONSTANT = 6;
constexpr size_t FW_PHASES = 11;
constexpr size_t FW_FIRST_PHASE_MARKS = 13;

uint32_t PulseBound(const std::vector<uint16_t>& table)
{
    const uint32_t teethPerCycle = 2 * ((table[FW_TEETH] >> 8) & 0xFF);
    const uint32_t d = teethPerCycle * table[FW_CONSTANT];
    const uint32_t k = (d >> 16) + 1 + ((d & 0xFFFF) > 0x8000 ? 1 : 0);
    return teethPerCycle / k;
}

} // namespace

bool IsFlywheelTable(const std::vector<uint16_t>& table)
{
    return table.size() * 2 == FLYWHEEL_TABLE_BYTES && table[0] == FLYWHEEL_TABLE_BYTES;
}

void BoundPulseCountByFlywheel(const std::vector<uint16_t>& table, CommandLimits& limits)
{
    if (!IsFlywheelTable(table))
        return;
    limits.maxSrel = std::min(limits.maxSrelRead, PulseBound(table));
    limits.minSrel = std::min(limits.minSrel, limits.maxSrel);
}

std::array<bool, 4> CamshaftsWithPhaseSensor(const std::vector<uint16_t>& table)
{
    std::array<bool, 4> present{};
    if (!IsFlywheelTable(table))
        return present;
    for (size_t phase = 0; phase < 4; ++phase)
    {
        if ((table[FW_FIRST_PHASE_MARKS + phase] & 0xFF) == 0)
            continue;
        present[(table[FW_PHASES] >> (8 + 2 * phase)) & 0x3] = true;
    }
    return present;
}

} // namespace vyrcmd
