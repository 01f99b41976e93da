#include "ConfigurationTable.h"

namespace vyrcmd
{
namespace
{

// Highest allowed-code bits the ECU knows, per base (0x2000: bits 10 to 12 have no code).
constexpr std::array<uint32_t, 8> kAllowedCodeMasks{0x7, 0x1, 0x01FFE3FF, 0x3FFFFF, 0x3, 0x1, 0x7, 0x1};

OutputRow ParseRow(const std::vector<uint32_t>& words, size_t first)
{
    auto w = [&](size_t k) { return words[first + k]; };
    OutputRow row;
    row.configTableId = w(0);
    row.firstMapId = w(1);
    row.secondMapId = w(2);
    row.firstValueId = w(3);
    row.secondValueId = w(4);
    row.descriptionId = w(5);
    row.caps.modes = w(6);
    for (size_t k = 0; k < row.caps.allowedCodes.size(); ++k)
        row.caps.allowedCodes[k] = w(7 + k);
    row.caps.twin = w(15);
    row.caps.maxPeakDuration = w(16);
    row.caps.maxCurrentLevel = w(17);
    row.caps.currentLevelStep = w(18);
    return row;
}

bool ModesWithinBounds(uint32_t modes)
{
    constexpr uint32_t known = MODE_PUSH_PULL | MODE_PEAK_HOLD | MODE_PUSH_PULL_FIXED | MODE_PEAK_HOLD_FIXED;
    if (modes & ~known)
        return false;
    if ((modes & MODE_PUSH_PULL) && (modes & MODE_PUSH_PULL_FIXED))
        return false;
    return !((modes & MODE_PEAK_HOLD) && (modes & MODE_PEAK_HOLD_FIXED));
}

// Without a twin the twin code families (bases 0x1800, 0x2800, 0x3800, 0x4800) cannot be allowed.
bool TwinWithinBounds(const OutputCapabilities& caps, size_t outputCount)
{
    if (caps.twin != NO_TWIN)
        return caps.twin < outputCount;
    return caps.allowedCodes[1] == 0 && caps.allowedCodes[3] == 0 && caps.allowedCodes[5] == 0 &&
           caps.allowedCodes[7] == 0;
}

} // namespace

std::optional<ConfigurationTable> ParseConfigurationTable(const std::vector<uint32_t>& words)
{
    const size_t count = words.size();
    if (count <= HEADER_WORDS || words[0] / 4 != count || (count - HEADER_WORDS) % ROW_WORDS != 0)
        return std::nullopt;
    if ((count - HEADER_WORDS) / ROW_WORDS > MAX_OUTPUTS)
        return std::nullopt;
    ConfigurationTable table;
    table.ruleTextId = words[1];
    table.summaryTableId = words[2];
    table.inputsTableId = words[3];
    table.bankValueId = words[4];
    for (size_t first = HEADER_WORDS; first < count; first += ROW_WORDS)
        table.rows.push_back(ParseRow(words, first));
    return table;
}

bool CapabilitiesWithinBounds(const OutputCapabilities& caps, size_t outputCount)
{
    if (!ModesWithinBounds(caps.modes))
        return false;
    for (size_t k = 0; k < caps.allowedCodes.size(); ++k)
        if (caps.allowedCodes[k] & ~kAllowedCodeMasks[k])
            return false;
    return TwinWithinBounds(caps, outputCount);
}

bool TwinsAreMutual(const std::vector<OutputCapabilities>& caps)
{
    for (size_t i = 0; i < caps.size(); ++i)
    {
        const uint32_t t = caps[i].twin;
        if (t == NO_TWIN)
            continue;
        if (t >= caps.size() || caps[t].twin != i)
            return false;
    }
    return true;
}

std::vector<uint16_t> BuildCodeList(const OutputCapabilities& caps)
{
    std::vector<uint16_t> codes{0x0001};
    for (size_t k = 0; k < caps.allowedCodes.size(); ++k)
    {
        for (uint32_t bit = 0; bit < 32; ++bit)
            if (caps.allowedCodes[k] & (uint32_t{1} << bit))
                codes.push_back(static_cast<uint16_t>(kAllowedCodeBases[k] + bit));
    }
    return codes;
}

// BuildCodeList's answer without making the list: every recompute asks it of every output.
bool CodeListHolds(const OutputCapabilities& caps, uint32_t code)
{
    if (code == 0x0001)
        return true;
    for (size_t k = 0; k < caps.allowedCodes.size(); ++k)
    {
        const uint32_t base = kAllowedCodeBases[k];
        if (code >= base && code - base < 32 && ((caps.allowedCodes[k] >> (code - base)) & 1u))
            return true;
    }
    return false;
}

} // namespace vyrcmd
