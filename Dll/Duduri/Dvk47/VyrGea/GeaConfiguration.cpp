// Reading the descriptor and the tables it names, and what the module derives from them.
#include "GeaInstance.h"

#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/GearboxTable.h"
#include "Framework/Tables/MeasurementInputTable.h"

using namespace vyrgea;

namespace
{
// The class of an input the measurement-input table does not configure.
constexpr uint32_t NO_INPUT_CLASS = 0x8000;

// The maps' descriptor words, and the option that makes a map's name required (0: always).
struct MapWord
{
    DescriptorWord word;
    uint32_t requiredBy;
};
constexpr MapWord kMapWords[GEA_MAP_COUNT] = {
    {DESC_UPSHIFT_TIME_MAP, 0},
    {DESC_DOWNSHIFT_TIME_MAP, 0},
    {DESC_ADVANCE_MOD_MAP, GEA_UPSHIFT_IGNITION_MODIFICATION},
    {DESC_ADVANCE_SLOPE_MAP, GEA_UPSHIFT_IGNITION_MODIFICATION},
    {DESC_THROTTLE_MOD_MAP, GEA_DOWNSHIFT_THROTTLE_MODIFICATION},
};

const std::vector<std::string>& RuleKeywords()
{
    static const std::vector<std::string> keywords{"CN0"};
    return keywords;
}

} // namespace

bool CGeaInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    std::vector<uint32_t> words;
    if (!ReadValueArray32(*this, name, words))
        return false;
    const std::optional<GeaDescriptor> descriptor = ReadDescriptor(words);
    if (!descriptor)
        return false;
    maxGears = descriptor->MaxGears();
    gearOptions = descriptor->Options();
    if (!ReadNames(*descriptor) || !ReadRuleItems(descriptor->Id(DESC_RULE_TEXT)))
        return false;
    checkResult = CHECK_NOT_RECEIVED;
    DeriveInputClasses();
    DetectMotorisedThrottle();
    return true;
}

bool CGeaInstance::ReadNames(const GeaDescriptor& descriptor)
{
    if (!ReadNamedTable(descriptor.Id(DESC_GEARBOX_TABLE), tableName, table))
        return false;
    gearInputId = static_cast<int32_t>(descriptor.Id(DESC_GEAR_INPUT));
    switchInputId = static_cast<int32_t>(descriptor.Id(DESC_SWITCH_INPUT));
    if (!GetVariableNameById(*this, gearInputId, gearInputName) ||
        !GetVariableNameById(*this, switchInputId, switchInputName) ||
        !GetVariableNameById(*this, static_cast<int32_t>(descriptor.Id(DESC_GEAR_VALUE)),
                             gearPositionValueName))
        return false;
    return ReadMapNames(descriptor) &&
           ReadNamedTable(descriptor.Id(DESC_INPUTS_TABLE), inputsTableName, inputsTable) &&
           ReadNamedTable(descriptor.Id(DESC_COMMAND_TABLE), commandTableName, commandTable);
}

bool CGeaInstance::ReadMapNames(const GeaDescriptor& descriptor)
{
    mapNames.assign(GEA_MAP_COUNT, {});
    for (size_t map = 0; map < GEA_MAP_COUNT; ++map)
    {
        const MapWord& word = kMapWords[map];
        const bool found =
            GetVariableNameById(*this, static_cast<int32_t>(descriptor.Id(word.word)), mapNames[map]);
        if (!found && (word.requiredBy == 0 || (gearOptions & word.requiredBy) != 0))
            return false;
        // Without the full sheet the maps are left alone: no scale input check, no map action.
        if (!fullSheetRights)
            mapNames[map].clear();
    }
    return true;
}

bool CGeaInstance::ReadNamedTable(uint32_t id, std::string& name, std::vector<uint16_t>& words)
{
    return GetVariableNameById(*this, static_cast<int32_t>(id), name) && ReadValueArray16(*this, name, words);
}

bool CGeaInstance::ReadRuleItems(uint32_t id)
{
    return LoadRuleText(*this, id, RuleKeywords(), ruleItems);
}

void CGeaInstance::DeriveInputClasses()
{
    gearInputUsable = false;
    gearInputClass = switchInputClass = NO_INPUT_CLASS;
    gearCalcVarId = switchCalcVarId = -1;
    gearCalcVarName.clear();
    switchCalcVarName.clear();
    const MeasurementInputTable inputs(inputsTable);
    if (GetVariableClassStrict(*this, inputsTableName) != 1 || !inputs.HoldsRecords())
        return;
    if (const std::optional<MeasurementInput> gear = inputs.Find(static_cast<uint32_t>(gearInputId)))
    {
        gearInputClass = ChannelClass(gear->channel);
        gearInputUsable = (gearInputClass & CONNECTED_CLASSES) != 0;
        if (gearInputClass & CALCULATED_CLASS)
        {
            gearCalcVarId = static_cast<int32_t>(gear->variableId);
            GetVariableNameById(*this, gearCalcVarId, gearCalcVarName);
        }
    }
    if (const std::optional<MeasurementInput> shift = inputs.Find(static_cast<uint32_t>(switchInputId)))
    {
        switchInputClass = ChannelClass(shift->channel);
        if (switchInputClass & CALCULATED_CLASS)
        {
            switchCalcVarId = static_cast<int32_t>(shift->variableId);
            GetVariableNameById(*this, switchCalcVarId, switchCalcVarName);
        }
    }
}

void CGeaInstance::DetectMotorisedThrottle()
{
    motorisedThrottle = false;
    const CommandConfigTable commands(commandTable);
    if (GetVariableClassStrict(*this, commandTableName) != 1 || !commands.HoldsRecords() ||
        commands.Count() == 0)
        return;
    motorisedThrottle = commands.HasCode({COMMAND_MOTORISED_THROTTLE_0, COMMAND_MOTORISED_THROTTLE_1});
}

std::optional<ValueRange> CGeaInstance::RangeOf(uint32_t inputClass, const std::string& calcVarName)
{
    if (!(inputClass & CALCULATED_CLASS))
        return ValueRange{};
    ValueRange range;
    if (!GetValueRange(*this, calcVarName, range.minimum, range.maximum))
        return std::nullopt;
    return range;
}

std::wstring CGeaInstance::ValueText(uint32_t inputClass, const std::string& calcVarName, uint16_t value)
{
    if (!(inputClass & CALCULATED_CLASS))
        return std::to_wstring(value);
    std::wstring text;
    FormatValue(*this, calcVarName, 0, 0, value, text);
    return text;
}

void CGeaInstance::FreeTables()
{
    table.clear();
    inputsTable.clear();
    commandTable.clear();
    ruleItems.clear();
}
