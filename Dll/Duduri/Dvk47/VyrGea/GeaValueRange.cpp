#include "GeaValueRange.h"

#include <algorithm>

namespace
{

constexpr int64_t WORD_MAX = 0xFFFF;

} // namespace

uint16_t ClampedWord(int64_t value, const ValueRange& range)
{
    if (value > range.maximum)
        value = range.maximum;
    if (value < range.minimum)
        value = range.minimum;
    return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, WORD_MAX));
}

void StepInRange(uint16_t& word, int delta, const ValueRange& range)
{
    if (delta < 0 && word < range.maximum && word < WORD_MAX)
        ++word;
    else if (delta > 0 && word > range.minimum && word > 0)
        --word;
}
