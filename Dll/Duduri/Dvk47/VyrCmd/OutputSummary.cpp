#include "OutputSummary.h"

namespace vyrcmd
{

void OutputSummary::Add(uint16_t code, uint32_t configTableId)
{
    entries_.push_back(code);
    entries_.push_back(static_cast<uint16_t>(configTableId & 0xFFFF));
    entries_.push_back(static_cast<uint16_t>(configTableId >> 16));
}

std::vector<uint16_t> OutputSummary::Words() const
{
    std::vector<uint16_t> words;
    words.reserve(entries_.size() + 1);
    words.push_back(static_cast<uint16_t>(2 * (entries_.size() + 1)));
    words.insert(words.end(), entries_.begin(), entries_.end());
    return words;
}

} // namespace vyrcmd
