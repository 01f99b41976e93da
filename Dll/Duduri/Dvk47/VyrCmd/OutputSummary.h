#pragma once

#include "Framework/Tables/CommandConfigTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyrcmd
{

// The output summary that other modules read, the framework's command configuration table: per
// output its code (1 while its check fails) and its configuration table identifier.
class OutputSummary
{
public:
    void Add(uint16_t code, uint32_t configTableId);
    std::vector<uint16_t> Words() const;

private:
    std::vector<CommandConfigEntry> entries_;
};

} // namespace vyrcmd
