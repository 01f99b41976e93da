// The check of the gearbox table, with its two offline repairs and the maps' scale inputs.
#include "GeaInstance.h"
#include "GeaTable.h"
#include "StringIds.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

using namespace vyrgea;

namespace
{

// Instances from this index on work on a machine's own tables, which are never repaired.
constexpr int32_t FIRST_ONLINE_INDEX = 8;

constexpr uint32_t NO_INPUT_CLASS = 0x8000;
// Word 14's bits that no intervention may use.
constexpr uint16_t RESERVED_BITS = 0x0300;

constexpr uint16_t MAX_BLANKING = 10000;
constexpr uint16_t MAX_RPM = 60000;
constexpr uint16_t MAX_THROTTLE = 1000;

// A map's scale inputs in the table, its message and when it has them.
struct MapScale
{
    GeaMap map;
    size_t vertical;
    std::optional<size_t> horizontal;
    uint32_t message;
    bool needsAnalogSwitch;
    bool needsMotorisedThrottle;
};
constexpr MapScale kMapScales[] = {
    {MAP_UPSHIFT_TIME, GEA_UPSHIFT_TIME_VERTICAL, std::nullopt, IDS_UPSHIFT_TIME_INPUTS, false, false},
    {MAP_ADVANCE_MOD, GEA_ADVANCE_MOD_VERTICAL, GEA_ADVANCE_MOD_HORIZONTAL, IDS_ADVANCE_MOD_INPUTS, false,
     false},
    {MAP_ADVANCE_SLOPE, GEA_ADVANCE_SLOPE_VERTICAL, GEA_ADVANCE_SLOPE_HORIZONTAL, IDS_ADVANCE_SLOPE_INPUTS,
     false, false},
    {MAP_DOWNSHIFT_TIME, GEA_DOWNSHIFT_TIME_VERTICAL, std::nullopt, IDS_DOWNSHIFT_TIME_INPUTS, true, false},
    {MAP_THROTTLE_MOD, GEA_THROTTLE_MOD_VERTICAL, GEA_THROTTLE_MOD_HORIZONTAL, IDS_THROTTLE_MOD_INPUTS, true,
     true},
};

bool Within(int64_t value, const ValueRange& range)
{
    return value >= range.minimum && value <= range.maximum;
}

} // namespace

void CGeaInstance::CheckHomogeneity()
{
    std::vector<std::wstring> lines;
    if (CheckHomogeneityRun(lines))
        BindScaleInputs(lines);
    else
        ClearScaleInputs();
    MarkTable();
    ApplyRuleItems();
    PublishFaults(lines);
}

// False when the check stopped early (no usable input, unknown table, layout, a fatal error):
// the maps then lose their scale inputs.
bool CGeaInstance::CheckHomogeneityRun(std::vector<std::wstring>& lines)
{
    if (!gearInputUsable)
    {
        if (GetVariableClass(*this, tableName, true) != 0)
            SetErrorMark(*this, tableName, 0);
        checkResult = CHECK_NOT_RECEIVED;
        return false;
    }
    if (!KnownToHost())
        return false;
    if (!CheckLayout())
    {
        lines.push_back(LoadTextW(IDS_LAYOUT_UNKNOWN));
        checkResult = CHECK_FORMAT_UNKNOWN;
        return false;
    }
    RepairSwitchType();
    checkResult = CHECK_OK;
    const size_t gears = GearCount(table);
    if (gears == 0 || gears > maxGears)
    {
        lines.push_back(LoadTextW(gears == 0 ? IDS_NO_GEAR : IDS_TOO_MANY_GEARS));
        checkResult = CHECK_ERRORS;
        return false;
    }
    const bool gearsPass = CheckGears(lines);
    const bool valuesPass = CheckShiftValues(lines);
    if (!CheckSwitch(lines))
        return false;
    if (!gearsPass || !valuesPass)
    {
        checkResult = CHECK_ERRORS;
        return false;
    }
    return CheckSwitchSuitsInput(lines);
}

bool CGeaInstance::KnownToHost()
{
    return GetVariableClass(*this, tableName, true) != 0;
}

bool CGeaInstance::CheckLayout()
{
    switch (LayoutOf(table))
    {
    case GearboxLayout::Current:
        return true;
    case GearboxLayout::Old:
        if (index >= FIRST_ONLINE_INDEX)
            return false;
        WriteOwnTable(CurrentLayoutOf(table));
        return LayoutOf(table) == GearboxLayout::Current;
    case GearboxLayout::Unknown:
        return false;
    }
    return false;
}

void CGeaInstance::RepairSwitchType()
{
    if (index >= FIRST_ONLINE_INDEX || !(switchInputClass & CALCULATED_CLASS) ||
        (table[GEA_SWITCH] & SWITCH_BITS))
        return;
    std::vector<uint16_t> repaired = table;
    repaired[GEA_SWITCH] |= GEA_ANALOG_SWITCH;
    WriteOwnTable(repaired);
}

void CGeaInstance::WriteOwnTable(const std::vector<uint16_t>& words)
{
    state |= STATE_SKIP_ECHO;
    if (WriteValueArray16(*this, tableName, words))
    {
        // What the echo's read gives; the echo itself, whenever the host sends it, is swallowed.
        table = words;
        return;
    }
    // Nothing was written: no echo follows, and the table keeps what it held.
    state &= ~STATE_SKIP_ECHO;
}

// The first faulty gear ends the loop. A calculated input whose range cannot be had leaves no
// window that could pass.
bool CGeaInstance::CheckGears(std::vector<std::wstring>& lines)
{
    const std::optional<ValueRange> range = RangeOf(gearInputClass, gearCalcVarName);
    for (size_t gear = 0; gear < GearCount(table); ++gear)
    {
        const uint16_t name = table[GearWord(gear, GEAR_NAME)];
        if (name < GEAR_REVERSE || name > GEAR_NEUTRAL + uint64_t{maxGears})
        {
            lines.push_back(LoadTextW(IDS_GEAR_NAMES));
            return false;
        }
        const uint16_t minimum = table[GearWord(gear, GEAR_MINIMUM)];
        const uint16_t maximum = table[GearWord(gear, GEAR_MAXIMUM)];
        if (!range || !Within(minimum, *range) || !Within(maximum, *range) || minimum > maximum)
        {
            lines.push_back(LoadTextW(IDS_GEAR_POSITIONS));
            return false;
        }
    }
    return true;
}

bool CGeaInstance::CheckShiftValues(std::vector<std::wstring>& lines)
{
    bool pass = true;
    if (table[GEA_BLANKING] > MAX_BLANKING || table[GEA_DOWNSHIFT_MIN_RPM] > MAX_RPM ||
        table[GEA_UPSHIFT_MIN_RPM] > MAX_RPM || table[GEA_UPSHIFT_MIN_THROTTLE] > MAX_THROTTLE)
    {
        lines.push_back(LoadTextW(IDS_SHIFT_VALUES));
        pass = false;
    }
    if (table[GEA_SWITCH] & RESERVED_BITS)
    {
        lines.push_back(LoadTextW(IDS_INTERVENTION_UNKNOWN));
        pass = false;
    }
    return pass;
}

// False after a fatal error (the check result then says so); the non-fatal 18010 only counts.
bool CGeaInstance::CheckSwitch(std::vector<std::wstring>& lines)
{
    const uint16_t word = table[GEA_SWITCH];
    if (switchInputClass & NO_INPUT_CLASS)
    {
        lines.push_back(LoadTextW(IDS_SWITCH_MISSING));
        checkResult = CHECK_ERRORS;
        return false;
    }
    if ((word & ~RESERVED_BITS & ~gearOptions) != 0)
    {
        lines.push_back(LoadTextW(IDS_SWITCH_UNKNOWN));
        checkResult = CHECK_ERRORS;
    }
    const uint16_t switchType = word & SWITCH_BITS;
    if (switchType == 0 || switchType == SWITCH_BITS)
    {
        lines.push_back(LoadTextW(switchType == 0 ? IDS_NO_SWITCH_TYPE : IDS_TWO_SWITCH_TYPES));
        checkResult = CHECK_ERRORS;
        return false;
    }
    return checkResult != CHECK_ERRORS;
}

bool CGeaInstance::CheckSwitchSuitsInput(std::vector<std::wstring>& lines)
{
    const bool analog = table[GEA_SWITCH] & GEA_ANALOG_SWITCH;
    uint32_t fault = SwitchSuits(analog ? GEA_ANALOG_SWITCH : GEA_ON_OFF_SWITCH, switchInputClass)
                         ? 0u
                         : uint32_t{IDS_SWITCH_INVALID};
    if (!fault && analog)
    {
        const std::optional<ValueRange> range = RangeOf(switchInputClass, switchCalcVarName);
        if (!range || !Within(table[GEA_DOWNSHIFT_THRESHOLD], *range) ||
            !Within(table[GEA_UPSHIFT_THRESHOLD], *range))
            fault = IDS_SHIFT_VALUES;
    }
    if (!fault)
        return true;
    lines.push_back(LoadTextW(fault));
    checkResult = CHECK_ERRORS;
    return false;
}

void CGeaInstance::BindScaleInputs(std::vector<std::wstring>& lines)
{
    checkResult = CHECK_OK;
    const bool analog = table[GEA_SWITCH] & GEA_ANALOG_SWITCH;
    for (const MapScale& scale : kMapScales)
    {
        const std::string& map = mapNames[scale.map];
        if (map.empty())
            continue;
        const bool used =
            (!scale.needsAnalogSwitch || analog) && (!scale.needsMotorisedThrottle || motorisedThrottle);
        SetMapVerticalInput(*this, map, used ? CheckedInput(scale.vertical, scale.message, lines) : -1);
        if (scale.horizontal)
            SetMapHorizontalInput(*this, map,
                                  used ? CheckedInput(*scale.horizontal, scale.message, lines) : -1);
    }
}

// The input of a pair when it names a variable of the selectable categories; otherwise the map's
// message is added and the input is none.
int32_t CGeaInstance::CheckedInput(size_t low, uint32_t message, std::vector<std::wstring>& lines)
{
    const int32_t input = PairInput(table, low);
    if (input == -1)
        return -1;
    std::string name;
    int32_t categories = 0;
    if (GetVariableNameById(*this, input, name) && GetCategoryMask(*this, name, categories) &&
        (static_cast<uint32_t>(categories) & userLists[LST_SEL]) != 0)
        return input;
    lines.push_back(LoadTextW(message));
    checkResult = CHECK_ERRORS;
    return -1;
}

void CGeaInstance::ClearScaleInputs()
{
    for (const MapScale& scale : kMapScales)
    {
        const std::string& map = mapNames[scale.map];
        if (map.empty())
            continue;
        SetMapVerticalInput(*this, map, -1);
        if (scale.horizontal)
            SetMapHorizontalInput(*this, map, -1);
    }
}

void CGeaInstance::MarkTable()
{
    if (checkResult == CHECK_OK)
        SetErrorMark(*this, tableName, 0);
    else if (checkResult == CHECK_ERRORS || checkResult == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, tableName, 1, true);
}
