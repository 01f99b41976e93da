#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat
{

enum class IntSyntax
{
    Decimal,      // optional blanks, optional sign, decimal digits
    DecimalOrHex, // the same, or optional blanks, optional sign, "0x" or "0X", hexadecimal digits
};

// The Windows integer parser's rules: leading blanks (space, tab, line breaks) are skipped; a
// sign is "+" or "-" and is ignored before a hexadecimal number ("-0x1" is 1); parsing stops
// at the first character that cannot continue the number and the rest is ignored ("12ab" is
// 12, "0x00am1" is 10). No digit at all -> no value, and with hexadecimal support "0x" not
// followed by a hexadecimal digit ("0x", "0xg") is no value either: once the prefix is read,
// the number must be hexadecimal. A number too large keeps its low 32 bits.
std::optional<int32_t> ParseInt(std::wstring_view text, IntSyntax syntax);
std::optional<int32_t> ParseInt(std::string_view text, IntSyntax syntax);

} // namespace plat
