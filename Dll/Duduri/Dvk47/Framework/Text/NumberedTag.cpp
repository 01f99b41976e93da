#include "Framework/Text/NumberedTag.h"

#include <cstdint>
#include <cstdio>

namespace
{

// The leading hexadecimal digits of text as a number; none when text does not start with one.
std::optional<uint32_t> LeadingHex(const std::string& text)
{
    uint32_t value = 0;
    size_t digits = 0;
    for (char c : text)
    {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else
            break;
        value = value * 16 + digit;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> NumberedTag(const std::string& name, const char* format, bool afterLastSeparator)
{
    const size_t separator = afterLastSeparator ? name.rfind('_') : name.find('_');
    if (separator == std::string::npos)
        return std::nullopt;
    const std::optional<uint32_t> number = LeadingHex(name.substr(separator + 1));
    if (!number)
        return std::nullopt;
    char tag[32];
    std::snprintf(tag, sizeof tag, format, *number + 1);
    return std::string(tag);
}
