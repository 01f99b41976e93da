#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyrcmd
{

// The output summary that other modules read (the command configuration table, read with
// ReadCommandConfigTable): word 0 its byte size, then per output its code (1 while its check fails)
// and its configuration table identifier, low half first.
class OutputSummary
{
public:
    void Add(uint16_t code, uint32_t configTableId);
    std::vector<uint16_t> Words() const;

private:
    std::vector<uint16_t> entries_;
};

} // namespace vyrcmd
