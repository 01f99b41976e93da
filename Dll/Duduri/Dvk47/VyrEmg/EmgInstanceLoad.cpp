// Open: the host values, the root table and the tables, texts and lists it names.
#include "EmgInstance.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"

#include <algorithm>

using vyremg::CapabilityTable;
using vyremg::CapabilityWords;

namespace
{

constexpr size_t ROOT_WORDS = 16;
constexpr size_t ROOT_AVAILABILITY_RULES = 1;
constexpr size_t ROOT_SCALE_RULES = 2;
constexpr size_t ROOT_MEASUREMENTS = 3;
constexpr size_t ROOT_CONFIG_MASK = 4;
constexpr size_t ROOT_FIRST_CAPABILITY = 5;
constexpr size_t ROOT_RAIL_MAPS = 9;
constexpr size_t ROOT_FIRST_TABLE = 10;

// The availability and scale rules: seven condition words, the odd ones (cylinder masks and
// classes) every bit unless given.
const std::vector<std::string> kRuleKeywords{"CN0", "CN1", "CN2", "CN3", "CN4", "CN5", "CN6"};
const std::vector<uint32_t> kRuleDefaults{0, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0};

bool NameOf(CModuleInstance& inst, uint32_t id, std::string& name)
{
    return GetVariableNameById(inst, static_cast<int32_t>(id), name);
}

} // namespace

bool CEmgInstance::LoadConfiguration()
{
    opened_ = Reload() && ReadConfiguration(runName) && RereadTables();
    return opened_;
}

bool CEmgInstance::Reload()
{
    DestroyReports();
    ReadMachineName(*this);
    fullRights = HasRights(*this, 4);
    sendAllPending = false;
    sendFuelPending = false;
    checkResult = CHECK_NOT_RECEIVED;
    for (vyremg::Words* caps : {&cylinderCaps, &phaseCaps, &ignitionCaps, &injectionCaps, &railMapList})
        caps->clear();
    configMask = 0;
    userLists = ReadUserLists(*this, LST_PID + 1);
    return std::all_of(userLists.begin(), userLists.begin() + LST_PID + 1,
                       [](uint32_t mask) { return mask != 0; });
}

bool CEmgInstance::ReadConfiguration(const std::string& rootName)
{
    std::vector<uint32_t> root;
    if (!ReadValueArray32(*this, rootName, root) || root.size() != ROOT_WORDS || root[0] != ROOT_WORDS * 4)
        return false;
    if (!ReadCapabilities(root) || !ReadTableNames(root))
        return false;
    if (!NameOf(*this, root[ROOT_MEASUREMENTS], measurementListName) || !ReadMeasurementList())
        return false;
    if (!NameOf(*this, root[ROOT_CONFIG_MASK], configMaskTarget) || !ReadRuleTexts(root))
        return false;
    checkResult = CHECK_NOT_RECEIVED;
    return true;
}

bool CEmgInstance::ReadCapabilities(const std::vector<uint32_t>& root)
{
    const std::pair<CapabilityTable, vyremg::Words*> tables[] = {
        {CapabilityTable::Cylinders, &cylinderCaps},
        {CapabilityTable::Phases, &phaseCaps},
        {CapabilityTable::Ignition, &ignitionCaps},
        {CapabilityTable::Injection, &injectionCaps},
    };
    for (size_t k = 0; k < 4; ++k)
    {
        std::string name;
        std::vector<uint32_t> words;
        if (!NameOf(*this, root[ROOT_FIRST_CAPABILITY + k], name) || !ReadValueArray32(*this, name, words))
            return false;
        const std::optional<vyremg::Words> caps = CapabilityWords(tables[k].first, words);
        if (!caps)
            return false;
        *tables[k].second = *caps;
    }
    std::string railMaps;
    if (!NameOf(*this, root[ROOT_RAIL_MAPS], railMaps))
    {
        railMapList = vyremg::NO_RAIL_MAPS;
        return true;
    }
    std::vector<uint32_t> words;
    if (!ReadValueArray32(*this, railMaps, words))
        return false;
    railMapList = CapabilityWords(CapabilityTable::RailMaps, words).value_or(vyremg::NO_RAIL_MAPS);
    return true;
}

bool CEmgInstance::ReadTableNames(const std::vector<uint32_t>& root)
{
    for (size_t t = 0; t < TABLE_COUNT; ++t)
        if (!NameOf(*this, root[ROOT_FIRST_TABLE + t], tableNames[t]) ||
            !ReadValueArray16(*this, tableNames[t], tables[t]))
            return false;
    return true;
}

bool CEmgInstance::ReadRuleTexts(const std::vector<uint32_t>& root)
{
    if (!LoadRuleText(*this, root[ROOT_AVAILABILITY_RULES], kRuleKeywords, availabilityRules, kRuleDefaults))
        return false;
    if (LoadRuleText(*this, root[ROOT_SCALE_RULES], kRuleKeywords, scaleRules, kRuleDefaults))
        return true;
    availabilityRules.clear();
    return false;
}

bool CEmgInstance::RereadTables()
{
    for (size_t t = 0; t < TABLE_COUNT; ++t)
        if (!ReadValueArray16(*this, tableNames[t], tables[t]))
            return false;
    return true;
}

bool CEmgInstance::RereadTable(const std::string& name)
{
    for (size_t t = 0; t < TABLE_COUNT; ++t)
        if (name == tableNames[t])
            return ReadValueArray16(*this, name, tables[t]);
    return false;
}

bool CEmgInstance::ReadMeasurementList()
{
    inputClasses.clear();
    if (!ReadValueArray16(*this, measurementListName, measurementList))
        return false;
    const MeasurementInputTable list(measurementList);
    if (GetVariableClass(*this, measurementListName, true) == 1 && list.HoldsRecords())
        inputClasses = list.Classes();
    return true;
}
