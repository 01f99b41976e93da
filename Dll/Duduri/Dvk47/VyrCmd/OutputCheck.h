#pragma once

#include "CommandLimits.h"
#include "CommandRecord.h"
#include "ConfigurationTable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vyrcmd
{

// Whether the host knows a variable of that identifier.
using VariableLookup = std::function<bool(uint32_t id)>;

// The faults of one command record against its output's capabilities and its code's descriptor,
// as report line ids in the order found.
struct RecordCheck
{
    std::vector<uint32_t> lines;
    bool formatUnknown = false; // the record is not a command record at all

    bool Passed() const { return lines.empty(); }
};

RecordCheck CheckCommandRecord(const CommandRecord& record, const OutputCapabilities& caps,
                               const CommandLimits& limits, const VariableLookup& knowsVariable);

// The twin rules between an output of code x and parameter p and its twin of code y and
// parameter q, once the twin has passed its own check.
bool TwinRulesHold(uint32_t x, uint32_t y, uint32_t p, uint32_t q);

} // namespace vyrcmd
