#include "PilInstance.h"

#include "StringIds.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Text/NumberedTag.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Text.h"

#include <optional>

using namespace vyrpil;

namespace
{

// A calculated measurement's channel: its raw value is computed from a variable.
constexpr uint16_t CALCULATION_CHANNEL = 0xFFFD;
constexpr uint16_t ERROR_REPLACEMENT_ASKED = 0x0001;

// The value texts inside a description have no leading blanks.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

bool CPilInstance::TagModuleTexts()
{
    const std::vector<std::string> variables = variableNames;
    for (const std::vector<std::string>* items : {&recordNames, &mapNames, &variableNames})
    {
        const std::vector<std::string> names = *items;
        for (size_t m = 0; m < names.size() && m < variables.size(); ++m)
        {
            const std::optional<std::string> tag = NumberedTag(variables[m], "(MD%u) ", false);
            if (!tag)
                return false;
            TagAllTexts(*this, names[m], *tag);
        }
    }
    return true;
}

void CPilInstance::PublishModule(size_t m)
{
    const std::string map = GetMapName(m);
    const std::string variable = GetVariableName(m);
    const std::span<const uint16_t> record = ValidRecord(m);
    if (record.empty() || !(record[REC_CONFIGURATION] & CHOSEN_TYPE_BITS))
    {
        SetActiveFlag(*this, map, 0);
        SetMapVerticalInput(*this, map, -1);
        SetMapHorizontalInput(*this, map, -1);
        SetActiveFlag(*this, variable, 0);
        return;
    }
    const uint32_t vertical = VerticalInput(record);
    const uint32_t horizontal = HorizontalInput(record);
    int32_t active = 0;
    if (GetActiveFlag(*this, map, active) && active != 0)
        NotifyItemRefresh(*this, map);
    else
        SetActiveFlag(*this, map, 1);
    SetMapVerticalInput(*this, map, vertical ? static_cast<int32_t>(vertical) : -1);
    SetMapHorizontalInput(*this, map, horizontal ? static_cast<int32_t>(horizontal) : -1);
    SetActiveFlag(*this, variable, 1);
    NotifyItemRefresh(*this, variable);
    NotifyValueRefresh(*this, variable);
}

void CPilInstance::WriteModuleText(size_t m)
{
    if (m >= objectNames.size())
        return;
    const std::string object = objectNames[m];
    const int32_t state = ModuleState(m);
    if (state == CHECK_NOT_RECEIVED)
    {
        WriteValueText(*this, object, " \n");
        return;
    }
    const std::span<const uint16_t> stored = ValidRecord(m);
    if (stored.empty())
    {
        WriteValueText(*this, object, LoadTextA(IDS_CONFIGURATION_ERROR) + "\n");
        return;
    }
    // A copy: the value texts ask the host, and nothing read from the tables is held across that.
    const std::vector<uint16_t> record(stored.begin(), stored.end());
    const uint16_t word = record[REC_CONFIGURATION];
    const uint16_t type = word & CHOSEN_TYPE_BITS;
    const auto value = [&](size_t w) { return Trimmed(ValueText(record[w], m, type)); };
    const auto initialisation = [&]
    {
        if (word & INIT_MEMORISED)
            return LoadTextA(IDS_VALUE_MEMORISED);
        return LoadTextA(IDS_VALUE_REINITIALISED) + " (" + value(REC_FIRST_VALUE) + ")";
    };
    const auto forced = [&](uint32_t otherwise)
    {
        if (word & INIT_FORCED_VALUE)
            return LoadTextA(IDS_VALUE_FORCED) + " (" + value(REC_SECOND_VALUE) + ")";
        return LoadTextA(otherwise);
    };
    std::string text;
    switch (LowestTypeBit(type))
    {
    case PILOT_COORDINATE:
    {
        std::string first;
        if (Replaces(m))
        {
            std::string measurement;
            GetVariableTextEx(*this, replacedMeasurementNames[m], measurement);
            first = LoadTextA(IDS_REPLACEMENT_VALUE);
            const size_t at = first.find("%1");
            if (at != std::string::npos)
                first.replace(at, 2, measurement);
        }
        else
        {
            const auto transformation = static_cast<int16_t>(record[REC_FIRST_VALUE]);
            first = LoadTextA(transformation == 0  ? IDS_TYPE_COORDINATE
                              : transformation < 0 ? IDS_HEXADECIMAL_TRANSFORMATION
                                                   : IDS_UNSIGNED_TRANSFORMATION);
        }
        text = first + "\n" + forced(IDS_VALUE_FROM_MAP);
        break;
    }
    case PILOT_DIFFERENTIAL:
        text = LoadTextA(IDS_TYPE_DIFFERENTIAL) + "\n" + LoadTextA(IDS_VALUE_ZERO);
        break;
    case PILOT_TEMPORAL:
        text = LoadTextA(IDS_TYPE_TEMPORAL) + "\n" + LoadTextA(IDS_VALUE_OFF);
        break;
    case PILOT_SIGNED_DIVISION:
        text = LoadTextA(IDS_TYPE_SIGNED_DIVISION) + "\n" + forced(IDS_VALUE_FROM_INPUTS);
        break;
    case 0:
        text = LoadTextA(IDS_NOT_ACTIVATED) + "\n";
        break;
    default:
        text = LoadTextA(CalculationTypes()[TypeNumber(LowestTypeBit(type)) - 1].nameId) + "\n" +
               initialisation();
        break;
    }
    WriteValueText(*this, object, text);
}

bool CPilInstance::Replaces(size_t m) const
{
    return m < moduleFlags.size() && m < replacedMeasurementNames.size() &&
           moduleFlags[m] == MODULE_REPLACES_MEASUREMENT;
}

bool CPilInstance::InputTableUsable()
{
    return GetVariableClassStrict(*this, inputTableName) == 1 &&
           MeasurementInputTable(inputTable).HoldsRecords();
}

bool CPilInstance::LinkMeasurements()
{
    if (!InputTableUsable())
        return false;
    const MeasurementInputTable table(inputTable);
    replacementLinks.clear();
    calculationLinks.clear();
    for (size_t k = 0; k < table.Count(); ++k)
    {
        const std::optional<MeasurementInput> entry = table.Record(k);
        if (!entry)
            continue;
        if (entry->channelParameters & ERROR_REPLACEMENT_ASKED && entry->errorReplacement & 0xFFFF)
            replacementLinks[entry->errorReplacement] = entry->measurementId;
        if (entry->channel == CALCULATION_CHANNEL && entry->rawValueId & 0xFFFF)
            calculationLinks[entry->variableId] = entry->rawValueId;
    }
    for (size_t m = 0; m < ModuleCount(); ++m)
        RefreshReplacement(m, true);
    for (size_t m = 0; m < ModuleCount(); ++m)
        RefreshCalculation(m);
    return true;
}

bool CPilInstance::LinkModuleMeasurements(size_t m)
{
    if (!InputTableUsable())
        return false;
    RefreshReplacement(m, false);
    RefreshCalculation(m);
    return true;
}

// The mark follows the link; a valid coordinate module's texts change with it.
void CPilInstance::RefreshReplacement(size_t m, bool withItems)
{
    if (m >= variableIds.size() || m >= moduleFlags.size() || m >= replacedMeasurementNames.size())
        return;
    const auto link = replacementLinks.find(variableIds[m]);
    const bool linked = link != replacementLinks.end() && link->second != 0xFFFFFFFF;
    const bool marked = moduleFlags[m] == MODULE_REPLACES_MEASUREMENT;
    if (linked == marked)
        return;
    std::string measurement;
    if (linked)
        GetVariableNameById(*this, static_cast<int32_t>(link->second), measurement);
    moduleFlags[m] = linked ? MODULE_REPLACES_MEASUREMENT : 0;
    replacedMeasurementNames[m] = measurement;
    const std::span<const uint16_t> record = ValidRecord(m);
    if (record.empty() || !(record[REC_CONFIGURATION] & PILOT_COORDINATE))
        return;
    const std::string variable = GetVariableName(m);
    if (withItems)
    {
        NotifyItemRefresh(*this, GetMapName(m));
        NotifyItemRefresh(*this, variable);
    }
    NotifyValueRefresh(*this, variable);
}

void CPilInstance::RefreshCalculation(size_t m)
{
    if (m >= variableIds.size())
        return;
    const auto link = calculationLinks.find(variableIds[m]);
    if (link == calculationLinks.end() || link->second == 0xFFFFFFFF)
        return;
    std::string raw;
    if (!GetVariableNameById(*this, static_cast<int32_t>(link->second), raw) || ModuleState(m) != CHECK_OK)
        return;
    NotifyItemRefresh(*this, raw);
    NotifyValueRefresh(*this, raw);
}
