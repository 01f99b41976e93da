#include "CmdInstance.h"

#include "FlywheelTable.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"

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
    if (!LoadRuleItems(table->ruleTextId))
        return false;
    const bool loaded = LoadOutputs(*table);
    if (!loaded)
        FreeTables();
    globalCheck = CHECK_NOT_RECEIVED;
    return loaded;
}

bool CCmdInstance::LoadOutputs(const ConfigurationTable& table)
{
    const size_t count = table.rows.size();
    for (auto* names : {&configTableNames, &firstMapNames, &secondMapNames, &firstValueNames,
                        &secondValueNames, &descriptionNames})
        names->assign(count, std::string());
    for (const OutputRow& row : table.rows)
        if (!LoadOutput(row, count))
            return false;
    return TwinsAreMutual(capabilityRecords);
}

bool CCmdInstance::LoadOutput(const OutputRow& row, size_t outputCount)
{
    const size_t i = capabilityRecords.size();
    capabilityRecords.push_back(row.caps);
    if (!CapabilitiesWithinBounds(row.caps, outputCount))
        return false;
    if (!NameOf(*this, row.configTableId, configTableNames[i]))
        return false;
    configTableIds.push_back(row.configTableId);
    commandRecords.emplace_back();
    if (!ReadValueArray16(*this, configTableNames[i], commandRecords.back()))
        return false;
    checkResults.push_back(CHECK_NOT_RECEIVED);
    if (!NameOf(*this, row.descriptionId, descriptionNames[i]))
        return false;
    if (!LoadMapName(row.firstMapId, firstMapNames, firstMapIds) ||
        !LoadMapName(row.secondMapId, secondMapNames, secondMapIds) ||
        !LoadMapName(row.firstValueId, firstValueNames, firstValueIds) ||
        !LoadMapName(row.secondValueId, secondValueNames, secondValueIds))
        return false;
    // A command value goes with its map.
    if ((firstValueIds[i] == -1) != (firstMapIds[i] == -1) ||
        (secondValueIds[i] == -1) != (secondMapIds[i] == -1))
        return false;
    return MirrorsExist(row.caps);
}

// Maps and values are only named to users with the rights on maps.
bool CCmdInstance::LoadMapName(uint32_t id, std::vector<std::string>& names, std::vector<int32_t>& ids)
{
    const size_t i = ids.size();
    if (!mapRights || !NamesItem(id))
    {
        ids.push_back(-1);
        return true;
    }
    ids.push_back(static_cast<int32_t>(id));
    return NameOf(*this, id, names[i]);
}

bool CCmdInstance::MirrorsExist(const OutputCapabilities& caps)
{
    if (!mapRights)
        return true;
    if (CodeListHolds(caps, 0x4001) && !HasVariable(*this, mpc.mapName))
        return false;
    return !CodeListHolds(caps, 0x4002) || HasVariable(*this, mpd.mapName);
}

bool CCmdInstance::ReadFlywheelTable()
{
    int32_t usable = 0;
    if (HasVariable(*this, FLYWHEEL_TABLE_NAME) && GetVarAttr12(*this, FLYWHEEL_TABLE_NAME, usable) &&
        usable != 0 && ReadValueArray16(*this, FLYWHEEL_TABLE_NAME, flywheelTable) &&
        CheckTableLength(flywheelTable, FLYWHEEL_TABLE_BYTES))
    {
        BoundPulseCountByFlywheel(flywheelTable, limits);
        return true;
    }
    flywheelTable.clear();
    return false;
}

bool CCmdInstance::ReadCommandRecord(size_t output)
{
    return output < commandRecords.size() && output < configTableNames.size() &&
           ReadValueArray16(*this, configTableNames[output], commandRecords[output]);
}

bool CCmdInstance::ReadInputsTable()
{
    return ReadValueArray16(*this, inputsTableName, inputsTable);
}

bool CCmdInstance::ReadBankValue()
{
    return ReadValueInt(*this, bankValueName, bankValue);
}
