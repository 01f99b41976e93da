#include "DisplayFormats.h"

#include "Framework/Text/DisplayTexts.h"

namespace vyrcmd
{

namespace
{

// Above this code an output's values are ratios; up to it they are ON/OFF states.
constexpr uint16_t LAST_ON_OFF_CODE = 0x181F;

constexpr FixedScale kScale15{32768, 15};
constexpr FixedScale kScale14{16384, 14};

// "+" and five digits above the centre, "-" and five digits below it.
std::string Centred(int64_t value, int64_t centre, FixedScale scale, int64_t factor = 1)
{
    if (value >= centre)
        return FixedPointText(factor * (value - centre), scale, 5, "+");
    return FixedPointText(factor * (centre - value), scale, 5, "-");
}

} // namespace

std::string CommandValueText(int32_t checkResult, uint16_t code, int32_t value, int32_t flag,
                             const StateTexts& texts)
{
    if (flag != 0)
        return VariationText(value);
    if (checkResult != 1)
        return UnsignedText(static_cast<uint32_t>(value));
    if (code > LAST_ON_OFF_CODE)
        return value > 0x8000 ? texts.error : FixedPointText(value, kScale15, 6, "");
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
        return FixedPointText(value, kScale15, 6, "");
    return Centred(value, 0x8000, kScale15);
}

std::string PidGainText(bool selector, int32_t value)
{
    return Centred(value, 0x8000, kScale15, selector ? 2 : 1);
}

} // namespace vyrcmd
