#include "DisplayFormats.h"

#include <cstdio>

namespace vyrpil
{

std::string HexText(int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "  0x%.4X", static_cast<uint32_t>(value));
    return text;
}

std::string AverageText(int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    char text[32];
    std::snprintf(text, sizeof text, "%2u.%.5u", v / 1024,
                  static_cast<uint32_t>((v % 1024) * 100000ull / 1024));
    return text;
}

std::string HundredthsText(uint32_t hundredths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%4u.%.3u", hundredths / 100, (hundredths % 100) * 10);
    return text;
}

std::string TimeVariationText(int32_t value)
{
    const auto thousandths = static_cast<int32_t>(static_cast<uint32_t>(value) * 10u - 0x50000u);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%+7.4d", thousandths);
    // The seconds' point goes after the fourth column: "%+7.4d" gives at least seven.
    const std::string text = digits;
    return text.substr(0, 4) + "." + text.substr(4);
}

} // namespace vyrpil
