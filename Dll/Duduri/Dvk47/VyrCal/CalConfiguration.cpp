// Reading the descriptor, the configurations and the calibration tables it names, and the value
// sets derived from the configurations.
#include "CalDescriptor.h"
#include "CalInstance.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/MeasurementInputTable.h"

using namespace vyrcal;

namespace
{

// The class of a table's input until the measurement-input configuration says otherwise.
constexpr uint32_t NO_INPUT_CLASS = 0x8000;

const std::vector<std::string>& RuleKeywords()
{
    static const std::vector<std::string> keywords{"CN0", "CN1", "CN2", "CN3", "CN4", "CN5"};
    return keywords;
}

} // namespace

void CCalInstance::WatchObjects()
{
    Watch({WATCH_TABLES, [this](const std::string& name) { return FindTable(name) >= 0; },
           [this](const std::string& name)
           {
               const int32_t i = FindTable(name);
               return i >= 0 && ReadValueArray16(*this, name, tables[static_cast<size_t>(i)]);
           }});
    Watch({WATCH_SENSORS, [this](const std::string& name) { return name == sensorConfigName; },
           [this](const std::string& name)
           {
               if (!ReadValueArray16(*this, name, sensorConfig))
                   return false;
               if (BuildSensorValueSet())
                   ApplyRuleItems();
               return true;
           },
           0, true, false});
    Watch({WATCH_COMMANDS, [this](const std::string& name) { return name == commandConfigName; },
           [this](const std::string& name)
           {
               if (!ReadValueArray16(*this, name, commandConfig))
                   return false;
               if (BuildCommandValueSet())
                   ApplyRuleItems();
               return true;
           },
           0, true, false});
}

bool CCalInstance::LoadConfiguration()
{
    ReloadHostValues();
    if (!ReadConfiguration(runName))
    {
        FreeTables();
        return false;
    }
    // Both sets first, so that the rule items are sent once, on both.
    const bool sensors = BuildSensorValueSet();
    const bool commands = BuildCommandValueSet();
    if (sensors || commands)
        ApplyRuleItems();
    return true;
}

void CCalInstance::ReloadHostValues()
{
    DestroyReports();
    tableStates.clear();
    sensorValueSet.clear();
    commandValueSet.clear();
    ReadMachineName(*this);
}

bool CCalInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    std::vector<uint32_t> words;
    if (!ReadValueArray32(*this, name, words))
        return false;
    const std::optional<CalDescriptor> descriptor = CalDescriptor::Read(words);
    return descriptor && ReadNamedTable(descriptor->SensorConfigId(), sensorConfigName, sensorConfig) &&
           ReadNamedTable(descriptor->CommandConfigId(), commandConfigName, commandConfig) &&
           LoadRuleText(*this, descriptor->RuleTextId(), RuleKeywords(), ruleItems) &&
           ReadTables(*descriptor);
}

bool CCalInstance::ReadNamedTable(uint32_t id, std::string& name, std::vector<uint16_t>& words)
{
    return GetVariableNameById(*this, static_cast<int32_t>(id), name) && ReadValueArray16(*this, name, words);
}

bool CCalInstance::ReadTables(const CalDescriptor& descriptor)
{
    const size_t n = descriptor.TableCount();
    tableNames.assign(n, {});
    conversionNames.assign(n, {});
    for (size_t i = 0; i < n; ++i)
    {
        tables.emplace_back();
        // A table's input must name a variable; its name is not kept.
        std::string inputName;
        if (!ReadNamedTable(descriptor.TableId(i), tableNames[i], tables[i]) ||
            !GetVariableNameById(*this, static_cast<int32_t>(descriptor.InputId(i)), inputName))
            return false;
        inputIds.push_back(descriptor.InputId(i));
        tableStates.push_back(CHECK_NOT_RECEIVED);
        inputClassMasks.push_back(NO_INPUT_CLASS);
    }
    return true;
}

bool CCalInstance::BuildSensorValueSet()
{
    sensorValueSet.clear();
    const MeasurementInputTable inputs(sensorConfig);
    if (GetVariableClassStrict(*this, sensorConfigName) != 1 || !inputs.HoldsRecords())
        return false;
    for (size_t r = 0; r < inputs.Count(); ++r)
    {
        const std::optional<MeasurementInput> input = inputs.Record(r);
        if (!input)
            continue;
        const uint32_t mask = ChannelClass(input->channel);
        if (mask & CONNECTED_CLASSES)
            sensorValueSet.insert(input->measurementId);
        for (size_t j = 0; j < inputIds.size() && j < inputClassMasks.size() && j < conversionNames.size();
             ++j)
        {
            if (inputIds[j] != input->measurementId)
                continue;
            inputClassMasks[j] = mask;
            if (!(mask & CALCULATED_CLASS))
                conversionNames[j].clear();
            else
                GetVariableNameById(*this, static_cast<int32_t>(input->variableId), conversionNames[j]);
            break;
        }
    }
    return true;
}

bool CCalInstance::BuildCommandValueSet()
{
    commandValueSet.clear();
    const CommandConfigTable commands(commandConfig);
    if (GetVariableClassStrict(*this, commandConfigName) != 1 || !commands.HoldsRecords() ||
        commands.Count() == 0)
        return false;
    for (const CommandConfigEntry& entry : commands.Entries())
        commandValueSet.insert(entry.code);
    return true;
}

void CCalInstance::FreeTables()
{
    ruleItems.clear();
    tables.clear();
    tableNames.clear();
    inputIds.clear();
    inputClassMasks.clear();
    conversionNames.clear();
    sensorConfig.clear();
    commandConfig.clear();
}
