#include "LimConfiguration.h"

#include "Framework/Tables/WordPair.h"

std::optional<std::vector<uint16_t>> LimConfigurationCopy(std::span<const uint32_t> words)
{
    if (words.size() != LIM_CONFIG_WORDS32 || words[0] != LIM_CONFIG_WORDS32 * 4)
        return std::nullopt;
    std::vector<uint16_t> copy{static_cast<uint16_t>(LIM_CONFIG_WORDS * 2)};
    for (size_t k = LIM_ID_TABLE; k <= LIM_ID_OTHER; ++k)
    {
        copy.push_back(static_cast<uint16_t>(words[k] & 0xFFFF));
        copy.push_back(static_cast<uint16_t>(words[k] >> 16));
    }
    copy.push_back(static_cast<uint16_t>(words[7] & 0xFFFF));
    const uint16_t allowed = copy[LIM_CONFIG_ALLOWED];
    if (allowed < 1 || allowed > 3)
        return std::nullopt;
    return copy;
}

int32_t LimConfigId(std::span<const uint16_t> copy, LimConfigWord which)
{
    return static_cast<int32_t>(PairValue(copy, 2 * which - 1));
}

uint16_t LimAllowedTargets(std::span<const uint16_t> copy)
{
    return LIM_CONFIG_ALLOWED < copy.size() ? copy[LIM_CONFIG_ALLOWED] : 0;
}
