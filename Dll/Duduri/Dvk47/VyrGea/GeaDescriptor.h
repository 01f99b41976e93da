#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vyrgea
{

// The module descriptor the open names: fifteen 32-bit words, word 0 its size (60 bytes), words
// 1 to 12 object identifiers, then the ECU's gear count and options.
enum DescriptorWord : size_t
{
    DESC_RULE_TEXT = 1,
    DESC_GEARBOX_TABLE = 2,
    DESC_INPUTS_TABLE = 3,
    DESC_COMMAND_TABLE = 4,
    DESC_GEAR_INPUT = 5,
    DESC_SWITCH_INPUT = 6,
    DESC_GEAR_VALUE = 7,
    DESC_UPSHIFT_TIME_MAP = 8,
    DESC_DOWNSHIFT_TIME_MAP = 9,
    DESC_ADVANCE_MOD_MAP = 10,
    DESC_ADVANCE_SLOPE_MAP = 11,
    DESC_THROTTLE_MOD_MAP = 12,
    DESC_MAX_GEARS = 13,
    DESC_OPTIONS = 14,
    DESCRIPTOR_WORDS = 15,
};

// The switch types and interventions an ECU may offer (the bits of the gearbox table's word 14).
inline constexpr uint32_t OFFERED_OPTIONS = 0x3C03;

struct GeaDescriptor
{
    std::array<uint32_t, DESCRIPTOR_WORDS> words{};

    uint32_t Id(DescriptorWord word) const { return words[word]; }
    // REVERSE and NEUTRAL included.
    uint32_t MaxGears() const { return words[DESC_MAX_GEARS]; }
    uint32_t Options() const { return words[DESC_OPTIONS]; }
};

// The descriptor, when the words are one: exactly fifteen, stating 60 bytes, a gear count, and
// options of the offered bits with at least one switch type.
std::optional<GeaDescriptor> ReadDescriptor(std::span<const uint32_t> words);

} // namespace vyrgea
