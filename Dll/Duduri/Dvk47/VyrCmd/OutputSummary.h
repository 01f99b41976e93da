#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyrcmd
{

// The output summary that other modules read: word 0 its byte size, then per output its code (1
// while its check fails) and its configuration table identifier, low half first.
class OutputSummary
{
public:
    void Add(uint16_t code, uint32_t configTableId);
    std::vector<uint16_t> Words() const;

private:
    std::vector<uint16_t> entries_;
};

// Reader for the modules that consume the summary: the code of each listed output, or nothing when
// the table is not a summary.
struct SummaryEntry
{
    uint16_t code = 0;
    uint32_t configTableId = 0;
};
bool ReadOutputSummary(const std::vector<uint16_t>& words, std::vector<SummaryEntry>& entries);

} // namespace vyrcmd
