// The rev-counter topic and one row per auxiliary output.
#include "CommandTexts.h"
#include "ConfigurationDialog.h"
#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Text/TextLoad.h"

#include <set>
#include <string>

namespace
{

constexpr uint16_t REV_COUNTER_CODE = 0x3001;

// An output's own table, found through its record.
struct OutputTable
{
    std::string name;
    std::vector<uint16_t> words;
};

} // namespace

void CZorCalEtaDialog::AddRevCounterRows()
{
    std::vector<CommandConfigEntry> entries;
    if (!ReadCommandConfigTable(instance.commandTable, entries))
        return;
    for (const CommandConfigEntry& entry : entries)
    {
        std::string name;
        std::vector<uint16_t> output;
        if (entry.code != REV_COUNTER_CODE ||
            !GetVariableNameById(instance, static_cast<int32_t>(entry.tableId), name) ||
            !ReadValueArray16(instance, name, output) || !IsOutputTable(output))
            continue;
        AddRow(LoadTextW(etam47::IDS_REV_COUNTER_PULSES), std::to_wstring(output[OUT_REV_COUNTER_PULSES]));
        AddBlankRow();
        return;
    }
}

void CZorCalEtaDialog::AddCommandRows()
{
    if (instance.commandTable.empty())
    {
        AddBlankRow();
        return;
    }
    std::vector<CommandConfigEntry> entries;
    if (!ReadCommandConfigTable(instance.commandTable, entries) || entries.empty())
        return;
    std::vector<OutputTable> outputs;
    for (const CommandConfigEntry& entry : entries)
    {
        OutputTable output;
        if (!GetVariableNameById(instance, static_cast<int32_t>(entry.tableId), output.name))
            continue;
        ReadValueArray16(instance, output.name, output.words);
        outputs.push_back(output);
    }
    std::set<uint16_t> markers;
    for (const OutputTable& output : outputs)
        if (IsOutputTable(output.words) && etam47::IsAsynchronousMarker(output.words[OUT_CODE]))
            markers.insert(output.words[OUT_CODE]);
    for (const OutputTable& output : outputs)
        if (IsOutputTable(output.words))
            AddRow(Title(output.name), LoadTextW(etam47::CommandTextId(output.words[OUT_CODE], markers)));
    AddBlankRow();
}
