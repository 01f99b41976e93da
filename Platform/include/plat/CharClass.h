#pragma once

namespace plat
{

// Character classes of the C runtime's "C" locale, on bytes: only ASCII letters, digits and
// blanks count, whatever the byte's sign; bytes 0x80-0xFF belong to no class.
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
constexpr bool IsAlpha(char c)
{
    return IsUpper(c) || IsLower(c);
}
constexpr bool IsAlnum(char c)
{
    return IsAlpha(c) || IsDigit(c);
}
constexpr bool IsXDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Blank, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace plat
