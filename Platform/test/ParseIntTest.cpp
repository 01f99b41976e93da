#include "plat/ParseInt.h"
#include "plat/CharClass.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

using plat::IntSyntax;

struct Case
{
    const char* text;
    IntSyntax syntax;
    std::optional<int32_t> expected;
};

const Case kCases[] = {
    {"123", IntSyntax::Decimal, 123},
    {"  42", IntSyntax::Decimal, 42},
    {"\t\r\n7", IntSyntax::Decimal, 7},
    {"+5", IntSyntax::Decimal, 5},
    {"-5", IntSyntax::Decimal, -5},
    {"12ab", IntSyntax::Decimal, 12},
    {"1|0x10", IntSyntax::DecimalOrHex, 1},
    {"", IntSyntax::Decimal, std::nullopt},
    {"   ", IntSyntax::Decimal, std::nullopt},
    {"abc", IntSyntax::DecimalOrHex, std::nullopt},
    {"-", IntSyntax::Decimal, std::nullopt},
    {"- 5", IntSyntax::Decimal, std::nullopt},
    {"+-5", IntSyntax::Decimal, std::nullopt},
    {"4294967295", IntSyntax::Decimal, -1},
    {"4294967296", IntSyntax::Decimal, 0},
    {"0x10", IntSyntax::DecimalOrHex, 16},
    {"0X1f", IntSyntax::DecimalOrHex, 31},
    {"0x0A", IntSyntax::DecimalOrHex, 10},
    {" -0x1", IntSyntax::DecimalOrHex, 1},
    {"0x00am123", IntSyntax::DecimalOrHex, 10},
    {"0xFFFFFFFF", IntSyntax::DecimalOrHex, -1},
    {"0x123456789", IntSyntax::DecimalOrHex, 0x23456789},
    {"0x", IntSyntax::DecimalOrHex, std::nullopt},
    {"0xg", IntSyntax::DecimalOrHex, std::nullopt},
    {"0xZZ", IntSyntax::DecimalOrHex, std::nullopt},
    {"  +0x 5", IntSyntax::DecimalOrHex, std::nullopt},
    {"0x0x5", IntSyntax::DecimalOrHex, 0},
    {"0x1F_EXTRA", IntSyntax::DecimalOrHex, 0x1F},
    {"0xg", IntSyntax::Decimal, 0},
    {"0x10", IntSyntax::Decimal, 0},
    {"010", IntSyntax::DecimalOrHex, 10},
    {"\xB2", IntSyntax::Decimal, std::nullopt},
};

class ParseIntCases : public testing::TestWithParam<Case>
{
};

TEST_P(ParseIntCases, FollowTheWindowsIntegerParser)
{
    const Case& c = GetParam();
    EXPECT_EQ(plat::ParseInt(std::string(c.text), c.syntax), c.expected) << '"' << c.text << '"';
    const std::string text = c.text;
    const std::wstring wide(text.begin(), text.end());
    EXPECT_EQ(plat::ParseInt(wide, c.syntax), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Platform, ParseIntCases, testing::ValuesIn(kCases));

TEST(ParseInt, WideCharactersBeyondAsciiAreNoDigitsOrBlanks)
{
    EXPECT_EQ(plat::ParseInt(std::wstring(L"\xFF11"), IntSyntax::Decimal), std::nullopt); // full-width 1
    EXPECT_EQ(plat::ParseInt(std::wstring(L"\x3000"
                                          L"5"),
                             IntSyntax::Decimal),
              std::nullopt);
    EXPECT_EQ(plat::ParseInt(std::wstring(L"7\x0137"), IntSyntax::Decimal), 7);
}

TEST(CharClass, OnlyAsciiBytesBelongToTheCLocaleClasses)
{
    for (int byte = 0x80; byte <= 0xFF; ++byte)
    {
        const char c = static_cast<char>(byte);
        EXPECT_FALSE(plat::IsAlnum(c) || plat::IsSpace(c) || plat::IsXDigit(c)) << byte;
    }
    EXPECT_TRUE(plat::IsAlpha('z') && plat::IsAlpha('A') && plat::IsDigit('0') && plat::IsDigit('9'));
    EXPECT_FALSE(plat::IsAlnum('_') || plat::IsAlnum('&') || plat::IsAlnum('|'));
    EXPECT_TRUE(plat::IsSpace(' ') && plat::IsSpace('\v') && plat::IsSpace('\r'));
    EXPECT_FALSE(plat::IsSpace('\0'));
    EXPECT_TRUE(plat::IsXDigit('f') && plat::IsXDigit('F') && !plat::IsXDigit('g'));
}

} // namespace
