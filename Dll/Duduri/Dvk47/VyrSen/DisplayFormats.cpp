#include "DisplayFormats.h"

#include "Framework/Text/DisplayTexts.h"

#include <cstdio>

namespace vyrsen
{

namespace
{

template <class... Args>
std::string Formatted(const char* format, Args... args)
{
    char text[48];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// The signed variation with a decimal point before the character at `point`.
std::string WithPoint(const char* format, int32_t value, size_t point)
{
    const std::string text = Formatted(format, value - NO_VARIATION);
    if (point > text.size())
        return text;
    return text.substr(0, point) + "." + text.substr(point);
}

} // namespace

std::string PlainText(int32_t value, int32_t flag)
{
    return flag != 0 ? VariationText(value, NO_VARIATION) : UnsignedText(static_cast<uint32_t>(value));
}

std::string MillivoltText(int32_t mode, int32_t value, int32_t flag)
{
    const auto u = static_cast<uint32_t>(value);
    switch (mode)
    {
    case 0:
        return flag != 0 ? WithPoint("%+7.4d", value, 4) : Formatted("%4u.%.3u", u / 1000, u % 1000);
    case 1:
        return flag != 0 ? WithPoint("%+7.2d", value, 6) : Formatted("%6u.%.1u", u / 10, u % 10);
    default:
        return PlainText(value, flag);
    }
}

} // namespace vyrsen
