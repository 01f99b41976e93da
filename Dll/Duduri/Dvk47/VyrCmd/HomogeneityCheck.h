#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace vyrcmd
{

// The codes of the outputs whose last check passed, by output.
using CodeByOutput = std::map<size_t, uint16_t>;

// A code may sit on several outputs when its descriptor says so; otherwise on one at most.
bool IsCodeUseAllowed(const CodeByOutput& codeByOutput, uint32_t code);

// The half-configured camshaft double managements of a check, carried into the next one:
// intake bank 1, intake bank 2, exhaust bank 1, exhaust bank 2.
using DoubleManagementFlags = std::array<bool, 4>;

struct HomogeneityInput
{
    const std::vector<uint16_t>& codes; // the code of every output
    const std::vector<int>& results;    // the check result of every output
    const CodeByOutput& codeByOutput;
    const std::vector<uint16_t>& flywheelTable;
    bool reportDoubleAtOnce; // instances that talk to a machine report a half double management at once
};

struct HomogeneityCheck
{
    std::vector<uint32_t> lines;
    int globalCheck = -2; // -2 skipped, -1 faults, 1 valid

    bool Passed() const { return globalCheck != -1; }
};

// The checks of the outputs together. Skipped while an output is not received or not readable.
HomogeneityCheck CheckOutputsTogether(const HomogeneityInput& input, DoubleManagementFlags& doubleFlags);

// Whether an output whose check passed holds the code.
bool IsConfigured(const std::vector<uint16_t>& codes, const std::vector<int>& results, uint16_t code);

} // namespace vyrcmd
