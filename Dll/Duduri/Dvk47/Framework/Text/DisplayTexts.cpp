#include "Framework/Text/DisplayTexts.h"

#include "Framework/Text/TextLoad.h"

#include <cstdio>

std::string DisplayWordOf(std::span<const DisplayWord> words, int32_t value, uint32_t otherId)
{
    for (const DisplayWord& word : words)
        if (word.value == value)
            return LoadTextA(word.textId);
    return LoadTextA(otherId);
}

std::string DirectionWord(int32_t value, int32_t centre, uint32_t stableId, uint32_t belowId,
                          uint32_t aboveId)
{
    if (value == centre)
        return LoadTextA(stableId);
    return LoadTextA(value < centre ? belowId : aboveId);
}

std::string VariationText(int32_t value, int32_t centre)
{
    const auto variation = static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(centre));
    char text[32];
    std::snprintf(text, sizeof text, "%+8d", variation);
    return text;
}

std::string UnsignedText(uint32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%8u", value);
    return text;
}

std::string FixedPointText(int64_t value, FixedScale scale, int digits, const char* sign)
{
    const int64_t fractionScale = digits == 6 ? 1000000 : 100000;
    const auto whole = static_cast<uint32_t>(value / scale.scale);
    const auto fraction = static_cast<uint32_t>(((value % scale.scale) * fractionScale) >> scale.shift);
    char text[64];
    std::snprintf(text, sizeof text, "%s%u.%0*u", sign, whole, digits, fraction);
    return text;
}
