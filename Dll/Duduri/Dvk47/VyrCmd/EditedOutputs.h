#pragma once

#include "CommandRecord.h"

#include <cstddef>
#include <vector>

namespace vyrcmd
{

// What an edit dialog hands back on OK: the edited command records, in output order, each with the
// output it belongs to. The runner compares each with the output's current record and writes only
// those that differ.
struct EditedOutput
{
    size_t output;
    CommandRecord record;
};

using EditedOutputs = std::vector<EditedOutput>;

} // namespace vyrcmd
