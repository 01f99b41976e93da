#pragma once

// The modules the benchmarks measure, one entry each. A module joins every program by adding its
// entry to ModuleTable() (and its Calibset builder under calibsets/); an entry whose library is
// not in the build is passed over.

#include "host/Calibset.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench
{

// One call of a display export, with arguments that reach its formatting. A display export
// without an instance takes only value and flag.
struct DisplayCall
{
    std::string exportName{};
    uint32_t item = 0;
    int32_t value = 0;
    int32_t flag = 0;
    bool withInstance = true;
};

// Fills the Calibset with a configuration of `size` along the module's axis and answers the name
// of the object its open export is given.
using CalibsetBuilder = std::function<std::string(host::Calibset& set, int size)>;

struct ModuleEntry
{
    std::string library{}; // <library>.so in the build's bin folder, with its catalogue entry
    // Every display export of the module, called on the instance opened with the largest size.
    std::vector<DisplayCall> displays{};
    // The module's Calibset: a builder, or a Calibset file relative to bin/ (its "open" section
    // names the object) when the module has no builder.
    CalibsetBuilder build{};
    std::string file{};
    // The scale run: what size counts and the sizes measured, ascending; the last is the largest
    // realistic configuration, which the other programs use.
    std::string axis{};
    std::vector<int> sizes{};

    int Largest() const { return sizes.empty() ? 0 : sizes.back(); }
};

// A further open-and-check case beside each module's largest configuration:
//   {"VyrCmd", "10922 outputs", BuildVyrCmd, 10922}
struct OpenCase
{
    std::string library{};
    std::string label{};
    CalibsetBuilder build{};
    int size = 0;
};

const std::vector<ModuleEntry>& ModuleTable();
const std::vector<OpenCase>& ExtraOpenCases();

// The entries whose library is in the bin folder, in table order.
std::vector<const ModuleEntry*> PresentModules();

} // namespace bench
