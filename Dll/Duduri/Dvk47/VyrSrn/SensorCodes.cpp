#include "SensorCodes.h"

#include "Framework/Tables/EngineTables.h"

int PhaseSlotOf(std::span<const uint16_t> flywheel, size_t camshaft)
{
    const FlywheelTable table(flywheel);
    if (!table.IsLayout())
        return -1;
    for (size_t slot = 0; slot < FLY_PHASE_INPUTS; ++slot)
        if (table.Marks(slot) != 0 && static_cast<size_t>(table.Camshaft(slot)) == camshaft)
            return static_cast<int>(slot);
    return -1;
}

bool CamshaftPresent(std::span<const uint16_t> flywheel, size_t camshaft)
{
    return PhaseSlotOf(flywheel, camshaft) >= 0;
}
