#include "OutputSummary.h"

namespace vyrcmd
{

void OutputSummary::Add(uint16_t code, uint32_t configTableId)
{
    entries_.push_back({code, configTableId});
}

std::vector<uint16_t> OutputSummary::Words() const
{
    return CommandConfigWords(entries_);
}

} // namespace vyrcmd
