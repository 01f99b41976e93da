#include "CmdInstance.h"

#include "ConfigurationCodes.h"
#include "FlywheelTable.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

using namespace vyrcmd;

namespace
{

// The name of a row identifier that must name an item.
bool NameOf(CModuleInstance& inst, uint32_t id, std::string& name)
{
    return GetVariableNameById(inst, static_cast<int32_t>(id), name);
}

} // namespace

bool CCmdInstance::ReadConfigurationTable(const std::string& name)
{
    ReadFlywheelTable();
    std::vector<uint32_t> words;
    if (!ReadValueArray32(*this, name, words))
        return false;
    const auto table = ParseConfigurationTable(words);
    if (!table)
        return false;
    if (!NameOf(*this, table->summaryTableId, summaryTableName) ||
        !NameOf(*this, table->inputsTableId, inputsTableName) || !ReadInputsTable() ||
        !NameOf(*this, table->bankValueId, bankValueName) || !ReadBankValue())
        return false;
    // The rule items belong with the outputs: both are made afresh here.
    ClearOutputs();
    if (!ruleItems.Load(*this, table->ruleTextId))
        return false;
    const bool loaded = LoadOutputs(*table);
    if (!loaded)
        FreeTables();
    globalCheck = CHECK_NOT_RECEIVED;
    return loaded;
}

bool CCmdInstance::LoadOutputs(const ConfigurationTable& table)
{
    for (const OutputRow& row : table.rows)
        if (!LoadOutput(row, table.rows.size()))
            return false;
    std::vector<OutputCapabilities> caps;
    for (const Output& o : outputs_)
        caps.push_back(o.caps);
    return TwinsAreMutual(caps);
}

bool CCmdInstance::LoadOutput(const OutputRow& row, size_t outputCount)
{
    Output& o = outputs_.emplace_back();
    o.caps = row.caps;
    if (!CapabilitiesWithinBounds(row.caps, outputCount))
        return false;
    if (!NameOf(*this, row.configTableId, o.tableName))
        return false;
    o.tableId = row.configTableId;
    if (!ReadValueArray16(*this, o.tableName, o.record))
        return false;
    if (!NameOf(*this, row.descriptionId, o.descriptionName))
        return false;
    if (!LoadMapName(row.firstMapId, o.firstMap) || !LoadMapName(row.secondMapId, o.secondMap) ||
        !LoadMapName(row.firstValueId, o.firstValue) || !LoadMapName(row.secondValueId, o.secondValue))
        return false;
    // A command value goes with its map.
    if (o.firstValue.Present() != o.firstMap.Present() || o.secondValue.Present() != o.secondMap.Present())
        return false;
    return MirrorsExist(row.caps);
}

// Maps and values are only named to users with the rights on maps.
bool CCmdInstance::LoadMapName(uint32_t id, NamedItem& item)
{
    if (!mapRights || !NamesItem(id))
        return true;
    item.id = static_cast<int32_t>(id);
    return NameOf(*this, id, item.name);
}

bool CCmdInstance::MirrorsExist(const OutputCapabilities& caps)
{
    if (!mapRights)
        return true;
    if (CodeListHolds(caps, CODE_FUEL_PRESSURE_SYNC_1) && !HasVariable(*this, mpc.MapName()))
        return false;
    return !CodeListHolds(caps, CODE_FUEL_PRESSURE_SYNC_2) || HasVariable(*this, mpd.MapName());
}

bool CCmdInstance::ReadFlywheelTable()
{
    if (!ReadUsableFlywheelTable(*this, flywheelTable))
        return false;
    BoundPulseCountByFlywheel(flywheelTable, limits);
    return true;
}

bool CCmdInstance::ReadCommandRecord(size_t output)
{
    Output* o = MutableOutput(output);
    return o && ReadValueArray16(*this, o->tableName, o->record);
}

bool CCmdInstance::ReadInputsTable()
{
    return ReadValueArray16(*this, inputsTableName, inputsTable);
}

bool CCmdInstance::ReadBankValue()
{
    return ReadValueInt(*this, bankValueName, bankValue);
}
