#pragma once

#include "CommandRecord.h"
#include "ConfigurationTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vyrcmd
{

// The module's view of its outputs after a check, for texts that look at an output and its twin.
struct OutputsView
{
    const std::vector<CommandRecord>& records;
    const std::vector<OutputCapabilities>& caps;
    const std::vector<int>& results;

    int ResultOf(size_t i) const { return i < results.size() ? results[i] : -1; }
    uint16_t CodeOf(size_t i) const { return i < records.size() ? RecordCode(records[i]) : 0; }
};

using TextLoaderA = std::function<std::string(uint32_t id)>;

// The description text written to the output's description item.
std::string DescribeOutput(size_t output, const OutputsView& outputs, const TextLoaderA& loadText);

} // namespace vyrcmd
