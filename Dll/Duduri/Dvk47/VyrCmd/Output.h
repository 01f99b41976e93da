#pragma once

#include "CommandRecord.h"
#include "ConfigurationTable.h"

#include "Framework/Protocol/ModuleInstance.h"

#include <cstdint>
#include <string>

namespace vyrcmd
{

// A map or value an output names: its identifier, -1 when it has none or the user may not see it,
// and its name.
struct NamedItem
{
    int32_t id = -1;
    std::string name;

    bool Present() const { return id != -1; }
};

// One auxiliary output: its row of the configuration table, its command record and what the last
// check made of it.
struct Output
{
    OutputCapabilities caps;
    // The command record's object.
    uint32_t tableId = 0;
    std::string tableName;
    CommandRecord record;
    // The item the output's description text is written to.
    std::string descriptionName;
    NamedItem firstMap;
    NamedItem secondMap;
    NamedItem firstValue;
    NamedItem secondValue;
    int32_t checkResult = CHECK_NOT_RECEIVED;
    // The output's own check passed in the last recompute: its code counts for the outputs together.
    bool passed = false;

    uint16_t Code() const { return RecordCode(record); }
};

// The output's command record as an edit dialog opens it: twenty words, zero words for none.
inline CommandRecord RecordToEdit(const Output* output)
{
    CommandRecord record = output ? output->record : CommandRecord{};
    record.resize(RECORD_WORDS, 0);
    return record;
}

} // namespace vyrcmd
