#include "Framework/Tables/GearboxTable.h"

std::optional<size_t> GearboxGearCount(std::span<const uint16_t> table)
{
    if (table.size() <= GEARBOX_HEAD_WORDS || (table.size() - GEARBOX_HEAD_WORDS) % GEARBOX_GEAR_WORDS != 0)
        return std::nullopt;
    return (table.size() - GEARBOX_HEAD_WORDS) / GEARBOX_GEAR_WORDS;
}
