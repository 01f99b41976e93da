// What applies to the engine configuration: the availability rules, the rail map inputs, the
// scale rules, the configuration mask and the data items sent to the machine.
#include "EmgInstance.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/EngineTables.h"

namespace
{

// Condition words of a rule item, by keyword.
enum RuleWord : size_t
{
    CN0,
    CN1,
    CN2,
    CN3,
    CN4,
    CN5,
    CN6,
};

uint32_t Word(const CRuleItem& item, RuleWord word)
{
    return word < item.conditionMasks.size() ? item.conditionMasks[word] : 0;
}

// Mask bits.
constexpr uint32_t MASK_TWO_BANKS = 0x1;
constexpr uint32_t MASK_FUEL_PRESSURE = 0x2;
constexpr uint32_t MASK_DIRECT_INJECTION = 0x4;
constexpr uint32_t MASK_TWO_RAILS = 0x8;
// The input classes a fuel pressure measurement must have.
constexpr uint32_t FUEL_PRESSURE_CLASSES = 0x71FC;

const char* const kFuelPressurePairs[2][2] = {{"PRS_HFUEL_0", "PRS_HFUEL_1"}, {"PRS_LFUEL_0", "PRS_LFUEL_1"}};

// An identifier pair of the engine table as a map input: -1 for none.
int32_t MapInput(const EngineTable& engine, size_t word)
{
    return engine.NoScaleInput(word) ? -1 : static_cast<int32_t>(engine.ScaleInput(word));
}

} // namespace

uint32_t CEmgInstance::CylinderMask() const
{
    const EngineTable engine(tables[TABLE_ENGINE]);
    uint32_t mask = engine.Banks() != 0 ? vyremg::CAP_BANKS : 0;
    if (const std::optional<int> bit = vyremg::CylinderBit(engine.Cylinders()))
        mask |= 1u << *bit;
    return mask;
}

bool CEmgInstance::Applies(const CRuleItem& item) const
{
    const EngineTable engine(tables[TABLE_ENGINE]);
    const uint32_t cylinders = CylinderMask();
    const bool applies = ((Word(item, CN0) & engine.Injection()) && (cylinders & Word(item, CN1))) ||
                         ((Word(item, CN2) & engine.Ignition()) && (cylinders & Word(item, CN3))) ||
                         ((Word(item, CN4) & engine.Ignition()) && (cylinders & Word(item, CN5)));
    return applies && (Word(item, CN6) & configMask) == Word(item, CN6);
}

void CEmgInstance::ApplyRuleItems()
{
    const RuleItems items = availabilityRules;
    for (const CRuleItem& item : items)
    {
        const int32_t applies = Applies(item) ? 1 : 0;
        ApplyRuleItem(*this, item, applies);
    }
    ApplyRailMapInputs();
}

void CEmgInstance::ApplyRailMapInputs()
{
    const vyremg::Capabilities caps = Caps();
    const size_t count = caps.RailMapCount();
    for (size_t h = 0; h < count; ++h)
    {
        std::string map;
        int32_t active = 0;
        if (!GetVariableNameById(*this, static_cast<int32_t>(caps.RailMap(h)), map) ||
            !GetActiveFlag(*this, map, active) || active == 0)
            continue;
        const vyremg::Words engine = tables[TABLE_ENGINE];
        SetMapVerticalInput(*this, map, MapInput(EngineTable(engine), ENG_RAIL2_VERTICAL + 4 * h));
        SetMapHorizontalInput(*this, map, MapInput(EngineTable(engine), ENG_RAIL2_HORIZONTAL + 4 * h));
    }
}

void CEmgInstance::ApplyScaleRules()
{
    const RuleItems items = scaleRules;
    for (const CRuleItem& item : items)
    {
        int32_t value = -1;
        int32_t read = 0;
        std::string name;
        auto readable = [&](uint32_t id) {
            return GetVariableNameById(*this, static_cast<int32_t>(id), name) &&
                   ReadValueInt(*this, name, read);
        };
        if (Word(item, CN0) != 0 && (InputClass(Word(item, CN0)) & Word(item, CN1)) &&
            readable(Word(item, CN4)))
            value = static_cast<int32_t>(Word(item, CN4));
        if (value == -1 && Word(item, CN2) != 0 && (InputClass(Word(item, CN2)) & Word(item, CN3)) &&
            readable(Word(item, CN6)))
            value = static_cast<int32_t>(Word(item, CN6));
        for (const std::string& map : item.datNames)
            SetMapHorizontalInput(*this, map, value);
    }
}

void CEmgInstance::ComputeConfigMask()
{
    const EngineTable engine(tables[TABLE_ENGINE]);
    uint32_t mask = 0;
    if (checkResult == CHECK_OK && engine.Banks() != 0)
        mask |= MASK_TWO_BANKS;
    for (const auto& pair : kFuelPressurePairs)
    {
        bool both = true;
        for (const char* name : pair)
        {
            int32_t id = 0;
            // A Calibset without these measurements is usual: their absence is no failure to report.
            both = both && HasVariable(*this, name) && GetVariableId(*this, name, id) &&
                   (InputClass(static_cast<uint32_t>(id)) & FUEL_PRESSURE_CLASSES) != 0;
        }
        if (both)
        {
            mask |= MASK_FUEL_PRESSURE;
            break;
        }
    }
    if (checkResult == CHECK_OK && (engine.Injection() & INJECTION_DIRECT))
        mask |= MASK_DIRECT_INJECTION;
    if (checkResult == CHECK_OK && (engine.Injection() & INJECTION_TWO_RAILS))
        mask |= MASK_TWO_RAILS;
    configMask = mask;
    WriteValueInt(*this, configMaskTarget, static_cast<int32_t>(mask));
}

void CEmgInstance::SendItems(bool fuelOnly)
{
    const RuleItems items = availabilityRules;
    for (const CRuleItem& item : items)
    {
        if (!Applies(item) || (fuelOnly && !(Word(item, CN6) & MASK_FUEL_PRESSURE)))
            continue;
        for (const std::string& name : item.datNames)
            SendDataItem(*this, name, std::nullopt);
    }
}

void CEmgInstance::SendApplicableItems()
{
    SendItems(false);
    sendAllPending = false;
    sendFuelPending = false;
}

void CEmgInstance::SendFuelItems()
{
    SendItems(true);
    sendFuelPending = false;
}

void CEmgInstance::SendPending()
{
    if (sendAllPending)
        SendApplicableItems();
    else if (sendFuelPending)
        SendFuelItems();
}
