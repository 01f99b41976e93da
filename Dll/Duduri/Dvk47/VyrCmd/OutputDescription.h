#pragma once

#include "Output.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vyrcmd
{

// The module's outputs after a check, for texts that look at an output and its twin; an output
// past the end has no result, code, twin or words.
struct OutputsView
{
    const std::vector<Output>& outputs;

    int ResultOf(size_t i) const { return i < outputs.size() ? outputs[i].checkResult : -1; }
    uint16_t CodeOf(size_t i) const { return i < outputs.size() ? outputs[i].Code() : 0; }
    uint32_t TwinOf(size_t i) const { return i < outputs.size() ? outputs[i].caps.twin : NO_TWIN; }
    uint16_t WordOf(size_t i, size_t word) const
    {
        return i < outputs.size() ? RecordWordAt(outputs[i].record, word) : 0;
    }
};

using TextLoaderA = std::function<std::string(uint32_t id)>;

// The description text written to the output's description item.
std::string DescribeOutput(size_t output, const OutputsView& outputs, const TextLoaderA& loadText);

} // namespace vyrcmd
