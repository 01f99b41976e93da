#include "DisplayFormats.h"

#include <cstdio>

namespace vyrcmd
{

namespace
{

// Above this code an output's values are ratios; up to it they are ON/OFF states.
constexpr uint16_t LAST_ON_OFF_CODE = 0x181F;

struct FixedScale
{
    int64_t scale;
    int shift;
};

constexpr FixedScale kScale15{32768, 15};
constexpr FixedScale kScale14{16384, 14};

// The ECU's fixed-point rendering: integer part and fraction truncated toward zero, the
// fraction's product taken in 64 bits. Parts outside 32 bits print as their low 32 bits would.
std::string FixedPoint(int64_t value, FixedScale scale, int digits, const char* sign)
{
    const int64_t fractionScale = digits == 6 ? 1000000 : 100000;
    const auto whole = static_cast<uint32_t>(value / scale.scale);
    const auto fraction = static_cast<uint32_t>(((value % scale.scale) * fractionScale) >> scale.shift);
    char text[64];
    std::snprintf(text, sizeof text, "%s%u.%0*u", sign, whole, digits, fraction);
    return text;
}

// "+" and five digits above the centre, "-" and five digits below it.
std::string Centred(int64_t value, int64_t centre, FixedScale scale, int64_t factor = 1)
{
    if (value >= centre)
        return FixedPoint(factor * (value - centre), scale, 5, "+");
    return FixedPoint(factor * (centre - value), scale, 5, "-");
}

// The variation around 0x8000, signed, right-aligned in eight columns; a 32-bit difference, as the
// ECU's values are, wrapping for values far outside their range.
std::string Variation(int32_t value)
{
    const auto variation = static_cast<int32_t>(static_cast<uint32_t>(value) - 0x8000u);
    char text[32];
    std::snprintf(text, sizeof text, "%+8d", variation);
    return text;
}

std::string Raw(int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%8u", static_cast<uint32_t>(value));
    return text;
}

} // namespace

std::string CommandValueText(int32_t checkResult, uint16_t code, int32_t value, int32_t flag,
                             const StateTexts& texts)
{
    if (flag != 0)
        return Variation(value);
    if (checkResult != 1)
        return Raw(value);
    if (code > LAST_ON_OFF_CODE)
        return value > 0x8000 ? texts.error : FixedPoint(value, kScale15, 6, "");
    if (value == 0)
        return texts.off;
    if (value == 1)
        return texts.on;
    return texts.error;
}

std::string DutyCycleText(bool selector, int32_t value, int32_t flag)
{
    if (selector)
        return Centred(value, 0x4000, kScale14);
    if (flag == 0)
        return FixedPoint(value, kScale15, 6, "");
    return Centred(value, 0x8000, kScale15);
}

std::string PidGainText(bool selector, int32_t value)
{
    return Centred(value, 0x8000, kScale15, selector ? 2 : 1);
}

} // namespace vyrcmd
