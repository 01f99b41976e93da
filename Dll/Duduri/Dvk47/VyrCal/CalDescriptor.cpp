#include "CalDescriptor.h"

namespace vyrcal
{

namespace
{

// The three identifiers and one table pair.
constexpr size_t MINIMUM_BYTES = 20;

} // namespace

std::optional<CalDescriptor> CalDescriptor::Read(std::span<const uint32_t> words)
{
    const size_t bytes = words.size() * 4;
    if (words.empty() || words[0] != bytes || bytes < MINIMUM_BYTES || words.size() % 2 != 0)
        return std::nullopt;
    return CalDescriptor(words);
}

} // namespace vyrcal
