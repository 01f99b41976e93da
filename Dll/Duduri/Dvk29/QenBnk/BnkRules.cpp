// The scale input rules: the tables they depend on, read at the load and at each change, and the
// horizontal input each record picks for its map.
#include "BnkInstance.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Tables/MeasurementInputTable.h"

namespace
{

enum Condition : size_t
{
    CN0,
    CN1,
    CN2,
};

uint32_t ConditionOf(const CRuleItem& item, Condition k)
{
    return k < item.conditionMasks.size() ? item.conditionMasks[k] : 0;
}

} // namespace

bool CBnkInstance::ReadSensorTable()
{
    connectedInputs.clear();
    if (!ReadValueArray16(*this, sensorTableName, sensorTable))
        return false;
    const MeasurementInputTable inputs(sensorTable);
    if (GetVariableClassStrict(*this, sensorTableName) != 1 || !inputs.HoldsRecords())
        return true;
    for (size_t k = 0; k < inputs.Count(); ++k)
        if (const auto input = inputs.Record(k);
            input && (ChannelClass(input->channel) & CONNECTED_CLASSES) != 0)
            connectedInputs.insert(input->measurementId);
    return true;
}

bool CBnkInstance::ReadCommandTable()
{
    return ReadValueArray16(*this, commandTableName, commandTable);
}

bool CBnkInstance::ReadEngineTable()
{
    return ReadValueArray16(*this, engineTableName, engineTable);
}

void CBnkInstance::OnSensorTableChanged(const std::string& name)
{
    if (!Later(&CBnkInstance::OnSensorTableChanged, name))
        OnWatchedTableChanged(name, sensorTableName, &CBnkInstance::ReadSensorTable);
}

void CBnkInstance::OnCommandTableChanged(const std::string& name)
{
    if (!Later(&CBnkInstance::OnCommandTableChanged, name))
        OnWatchedTableChanged(name, commandTableName, &CBnkInstance::ReadCommandTable);
}

void CBnkInstance::OnEngineTableChanged(const std::string& name)
{
    if (!Later(&CBnkInstance::OnEngineTableChanged, name))
        OnWatchedTableChanged(name, engineTableName, &CBnkInstance::ReadEngineTable);
}

void CBnkInstance::OnWatchedTableChanged(const std::string& name, const std::string& watched,
                                         bool (CBnkInstance::*read)())
{
    if (!(bankState & BANKS_LOADED) || name != watched || !HasChanged(*this, name) || !(this->*read)())
        return;
    ApplyRuleItems();
}

std::optional<std::string> CBnkInstance::PickedInput(const CRuleItem& item) const
{
    const std::vector<std::string>& names = item.datNames;
    if (names.size() == 3)
    {
        const uint32_t input = ConditionOf(item, CN0);
        return names[input != 0 && Connected(input) ? 2 : 1];
    }
    if (names.size() != 4 || engineTable.size() * 2 != ENGINE_TABLE_BYTES ||
        ENG_TWO_BANKS >= engineTable.size())
        return std::nullopt;
    const uint32_t banks = engineTable[ENG_TWO_BANKS];
    if (!Connected(ConditionOf(item, CN0)) || !Connected(ConditionOf(item, CN1)) || banks == 0)
        return names[1];
    return names[(ConditionOf(item, CN2) & banks) != 0 ? 3 : 2];
}

void CBnkInstance::ApplyRuleItems()
{
    const RuleItems items = ruleItems;
    for (const CRuleItem& item : items)
    {
        const std::optional<std::string> picked = PickedInput(item);
        int32_t id = -1;
        if (!picked || !GetVariableId(*this, *picked, id))
            continue;
        SetMapHorizontalInput(*this, item.datNames[0], id);
    }
}
