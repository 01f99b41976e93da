#include "plat/ParseInt.h"

#include "plat/CharClass.h"

#include <string>
#include <type_traits>

namespace plat
{

namespace
{

// Only ASCII characters belong to a class; a wide character beyond it is no digit or blank.
template <class Char>
char Ascii(Char c)
{
    const auto code = static_cast<uint32_t>(static_cast<std::make_unsigned_t<Char>>(c));
    return code < 0x80 ? static_cast<char>(code) : '\x7F';
}

uint32_t HexDigit(char c)
{
    if (IsDigit(c))
        return static_cast<uint32_t>(c - '0');
    return static_cast<uint32_t>((c | 0x20) - 'a' + 10);
}

template <class Char>
std::optional<int32_t> Parse(std::basic_string_view<Char> text, IntSyntax syntax)
{
    size_t i = 0;
    auto at = [&](size_t k) { return k < text.size() ? Ascii(text[k]) : '\0'; };
    while (IsSpace(at(i)))
        ++i;
    const bool negative = at(i) == '-';
    if (at(i) == '-' || at(i) == '+')
        ++i;

    uint32_t value = 0;
    if (syntax == IntSyntax::DecimalOrHex && at(i) == '0' && (at(i + 1) | 0x20) == 'x')
    {
        // The prefix asks for the hexadecimal form, which needs at least one digit.
        if (!IsXDigit(at(i + 2)))
            return std::nullopt;
        for (i += 2; IsXDigit(at(i)); ++i)
            value = value * 16 + HexDigit(at(i));
        return static_cast<int32_t>(value);
    }
    if (!IsDigit(at(i)))
        return std::nullopt;
    for (; IsDigit(at(i)); ++i)
        value = value * 10 + static_cast<uint32_t>(at(i) - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

} // namespace

std::optional<int32_t> ParseInt(std::wstring_view text, IntSyntax syntax)
{
    return Parse(text, syntax);
}

std::optional<int32_t> ParseInt(std::string_view text, IntSyntax syntax)
{
    return Parse(text, syntax);
}

} // namespace plat
