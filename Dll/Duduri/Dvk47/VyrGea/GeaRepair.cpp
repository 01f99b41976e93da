#include "GeaRepair.h"

#include "GeaInstance.h"
#include "GeaTable.h"

#include <algorithm>

using namespace vyrgea;

namespace
{

// One NEUTRAL gear at 0 to 0, the common values at their maxima, no switch, no scale input.
std::vector<uint16_t> DefaultTable()
{
    std::vector<uint16_t> table{72, GEARBOX_LAYOUT, 16,    18,    20,   22, 24, 26, 28,
                                30, 10000,          60000, 60000, 1000, 0,  0,  0};
    for (int pair = 0; pair < 8; ++pair)
        table.insert(table.end(), {0, 0xFFFF});
    table.insert(table.end(), {0, 0, GEAR_NEUTRAL});
    return table;
}

bool HoldsWholeGears(const std::vector<uint16_t>& table)
{
    return table.size() >= GEARBOX_HEAD_WORDS &&
           (table.size() - GEARBOX_HEAD_WORDS) % GEARBOX_GEAR_WORDS == 0;
}

void SetSizeWord(std::vector<uint16_t>& table)
{
    table[0] = static_cast<uint16_t>(2 * table.size());
}

// The gear count within the ECU's, at least one gear; each window inside the range (when the
// range is known: an unknown one leaves the windows for the check to report) and in order; each
// name a REVERSE, NEUTRAL or forward gear of the ECU.
void RepairGears(std::vector<uint16_t>& table, size_t maxGears, const std::optional<ValueRange>& range)
{
    const size_t most = GEARBOX_HEAD_WORDS + GEARBOX_GEAR_WORDS * maxGears;
    if (table.size() > most)
        table.resize(most);
    if (GearCount(table) == 0)
    {
        const ValueRange fill = range.value_or(ValueRange{0, 0});
        table.insert(table.end(),
                     {ClampedWord(fill.minimum, fill), ClampedWord(fill.maximum, fill), GEAR_NEUTRAL});
    }
    SetSizeWord(table);
    const uint16_t lastName = static_cast<uint16_t>(GEAR_NEUTRAL + maxGears);
    for (size_t gear = 0; gear < GearCount(table); ++gear)
    {
        uint16_t& minimum = table[GearWord(gear, GEAR_MINIMUM)];
        uint16_t& maximum = table[GearWord(gear, GEAR_MAXIMUM)];
        if (range)
        {
            minimum = ClampedWord(minimum, *range);
            maximum = ClampedWord(maximum, *range);
            minimum = std::min(minimum, maximum);
        }
        uint16_t& name = table[GearWord(gear, GEAR_NAME)];
        if (name < GEAR_REVERSE)
            name = GEAR_NEUTRAL;
        else if (name > lastName)
            name = lastName;
    }
}

// Only the ECU's options; one switch type that suits the input, else On-Off when the input and the
// ECU allow it, else analog.
void RepairSwitch(std::vector<uint16_t>& table, CGeaInstance& instance)
{
    uint16_t& word = table[GEA_SWITCH];
    word &= static_cast<uint16_t>(instance.gearOptions);
    const uint16_t type = word & SWITCH_BITS;
    if ((type == GEA_ON_OFF_SWITCH || type == GEA_ANALOG_SWITCH) &&
        SwitchSuits(type, instance.switchInputClass))
        return;
    word &= static_cast<uint16_t>(~SWITCH_BITS);
    if (SwitchSuits(GEA_ON_OFF_SWITCH, instance.switchInputClass) &&
        (instance.gearOptions & GEA_ON_OFF_SWITCH))
        word |= GEA_ON_OFF_SWITCH;
    else
        word |= GEA_ANALOG_SWITCH;
}

void RepairThresholds(std::vector<uint16_t>& table, CGeaInstance& instance)
{
    if (!(table[GEA_SWITCH] & GEA_ANALOG_SWITCH))
    {
        table[GEA_DOWNSHIFT_THRESHOLD] = 0;
        table[GEA_UPSHIFT_THRESHOLD] = 0xFFFF;
        return;
    }
    const std::optional<ValueRange> range =
        instance.RangeOf(instance.switchInputClass, instance.switchCalcVarName);
    if (!range)
        return;
    table[GEA_DOWNSHIFT_THRESHOLD] = ClampedWord(table[GEA_DOWNSHIFT_THRESHOLD], *range);
    table[GEA_UPSHIFT_THRESHOLD] = ClampedWord(table[GEA_UPSHIFT_THRESHOLD], *range);
}

void RepairShiftValues(std::vector<uint16_t>& table)
{
    table[GEA_BLANKING] = std::min<uint16_t>(table[GEA_BLANKING], 10000);
    table[GEA_DOWNSHIFT_MIN_RPM] = std::min<uint16_t>(table[GEA_DOWNSHIFT_MIN_RPM], 60000);
    table[GEA_UPSHIFT_MIN_RPM] = std::min<uint16_t>(table[GEA_UPSHIFT_MIN_RPM], 60000);
    table[GEA_UPSHIFT_MIN_THROTTLE] = std::min<uint16_t>(table[GEA_UPSHIFT_MIN_THROTTLE], 1000);
}

} // namespace

std::vector<uint16_t> RepairedGearboxTable(CGeaInstance& instance, std::vector<uint16_t> copy)
{
    // A copy that is not the header and whole gears can only be one the check never read; no
    // page may read past it.
    if (instance.checkResult == CHECK_FORMAT_UNKNOWN || !HoldsWholeGears(copy))
        copy = DefaultTable();
    if (instance.checkResult != CHECK_OK)
    {
        RepairGears(copy, OfferedGears(instance.maxGears),
                    instance.RangeOf(instance.gearInputClass, instance.gearCalcVarName));
        RepairSwitch(copy, instance);
        RepairThresholds(copy, instance);
        RepairShiftValues(copy);
    }
    TrimInterventions(copy, instance.motorisedThrottle);
    return copy;
}

void TrimInterventions(std::vector<uint16_t>& table, bool motorisedThrottle)
{
    if (table.size() <= GEA_SWITCH)
        return;
    if (table[GEA_SWITCH] & GEA_ON_OFF_SWITCH)
        table[GEA_SWITCH] &=
            static_cast<uint16_t>(~(GEA_DOWNSHIFT_THROTTLE_MODIFICATION | GEA_DOWNSHIFT_IGNITION_CUT));
    else if (!motorisedThrottle)
        table[GEA_SWITCH] &= static_cast<uint16_t>(~GEA_DOWNSHIFT_THROTTLE_MODIFICATION);
}
