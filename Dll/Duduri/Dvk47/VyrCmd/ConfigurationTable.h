#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vyrcmd
{

inline constexpr uint32_t NO_TWIN = 0xFFFF;

// Mode bits, shared by the capability word and the mode word of a command record.
inline constexpr uint32_t MODE_INVERTED = 0x0001;
inline constexpr uint32_t MODE_PUSH_PULL = 0x8000;
inline constexpr uint32_t MODE_PUSH_PULL_FIXED = 0x0800;
inline constexpr uint32_t MODE_PEAK_HOLD = 0x4000;
inline constexpr uint32_t MODE_PEAK_HOLD_FIXED = 0x0400;

// What an output can do, from words 6 to 18 of its row in the configuration table.
struct OutputCapabilities
{
    uint32_t modes = 0;
    // Allowed codes base + bit, for the bases of kAllowedCodeBases.
    std::array<uint32_t, 8> allowedCodes{};
    uint32_t twin = NO_TWIN;
    uint32_t maxPeakDuration = 0;
    uint32_t maxCurrentLevel = 0;
    uint32_t currentLevelStep = 0; // 0: no peak-and-hold settings
};

inline constexpr std::array<uint16_t, 8> kAllowedCodeBases{0x1000, 0x1800, 0x2000, 0x2800,
                                                           0x3000, 0x3800, 0x4000, 0x4800};

inline constexpr size_t ROW_WORDS = 19;
inline constexpr size_t HEADER_WORDS = 5;
// The output summary gives each output three words under a 16-bit byte size.
inline constexpr size_t MAX_OUTPUTS = (0xFFFF - 2) / 6;

// One output's row: the identifiers of its items, then its capabilities.
struct OutputRow
{
    uint32_t configTableId = 0;
    uint32_t firstMapId = 0;
    uint32_t secondMapId = 0;
    uint32_t firstValueId = 0;
    uint32_t secondValueId = 0;
    uint32_t descriptionId = 0;
    OutputCapabilities caps;
};

// The command configuration table: a header of identifiers and one row per output.
struct ConfigurationTable
{
    uint32_t ruleTextId = 0;
    uint32_t summaryTableId = 0;
    uint32_t inputsTableId = 0;
    uint32_t bankValueId = 0;
    std::vector<OutputRow> rows;
};

// Null unless the words are a table of this layout: word 0 its byte size, more than five words,
// five header words and whole rows, at most MAX_OUTPUTS of them.
std::optional<ConfigurationTable> ParseConfigurationTable(const std::vector<uint32_t>& words);

// Whether the capabilities keep within what the ECU can hold, for a table of outputCount outputs.
bool CapabilitiesWithinBounds(const OutputCapabilities& caps, size_t outputCount);

// Twin indexes must point at each other.
bool TwinsAreMutual(const std::vector<OutputCapabilities>& caps);

// The codes an output allows: 0x0001 first, then each base + set bit, lowest bit first.
std::vector<uint16_t> BuildCodeList(const OutputCapabilities& caps);

bool CodeListHolds(const OutputCapabilities& caps, uint32_t code);

// A row identifier names an item only when its low half is not 0.
inline bool NamesItem(uint32_t id)
{
    return (id & 0xFFFF) != 0;
}

} // namespace vyrcmd
