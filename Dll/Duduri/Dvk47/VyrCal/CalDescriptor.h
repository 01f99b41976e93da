#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vyrcal
{

// The module descriptor that the open export names: 32-bit words, word 0 its size in bytes, then
// the identifiers of the rule text and of the measurement-input and command configurations, then
// one pair per calibration table: the table's identifier and that of the input it converts.
class CalDescriptor
{
public:
    // The descriptor in these words, or nothing when they are not one: the size word must state
    // the length, and at least one whole pair must follow the three identifiers.
    static std::optional<CalDescriptor> Read(std::span<const uint32_t> words);

    uint32_t RuleTextId() const { return words_[1]; }
    uint32_t SensorConfigId() const { return words_[2]; }
    uint32_t CommandConfigId() const { return words_[3]; }
    size_t TableCount() const { return (words_.size() - FIRST_PAIR) / 2; }
    // For i below TableCount().
    uint32_t TableId(size_t i) const { return words_[FIRST_PAIR + 2 * i]; }
    uint32_t InputId(size_t i) const { return words_[FIRST_PAIR + 2 * i + 1]; }

private:
    static constexpr size_t FIRST_PAIR = 4;

    explicit CalDescriptor(std::span<const uint32_t> words) : words_(words.begin(), words.end()) {}

    std::vector<uint32_t> words_;
};

} // namespace vyrcal
