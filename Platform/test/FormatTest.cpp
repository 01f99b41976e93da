#include "plat/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

struct Case
{
    const char* format;
    uint32_t first;
    uint32_t second;
    const char* expected;
};

// The formats of the display texts and dialogs, with the texts the Windows runtime gives.
const Case kCases[] = {
    {"%u", 0, 0, "0"},
    {"%u", 0xFFFFFFFF, 0, "4294967295"},
    {"%.2u", 5, 0, "05"},
    {"%.2u", 123, 0, "123"},
    {"%.1u", 0, 0, "0"},
    {"%.4u", 42, 0, "0042"},
    {"%.0u", 0, 0, ""},
    {"%4u", 7, 0, "   7"},
    {"%8u", 12345, 0, "   12345"},
    {"%+8d", 5, 0, "      +5"},
    {"%+8d", 0, 0, "      +0"},
    {"%+8d", static_cast<uint32_t>(-32768), 0, "  -32768"},
    {"%+7.4d", 1230, 0, "  +1230"},
    {"%+7.4d", static_cast<uint32_t>(-5), 0, "  -0005"},
    {"%+7.2d", 5, 0, "    +05"},
    {"%+7.3d", 7, 0, "   +007"},
    {"%d", 0xFFFFFFFF, 0, "-1"},
    {"%1u.%0.6u", 0, 500000, "0.500000"},
    {"%1u.%0.6u", 1, 5, "1.000005"},
    {"+%1u.%0.5u", 0, 12345, "+0.12345"},
    {"-%1u.%0.5u", 1, 0, "-1.00000"},
    {"% 4u.%0.3u", 12, 345, "  12.345"},
    {"% 6u.%0.1u", 1234, 5, "  1234.5"},
    {"% 2u.%0.5u", 1, 50000, " 1.50000"},
    {"% 4u.%0.2u0", 3, 5, "   3.050"},
    {"+% 3u.%0.2u0", 12, 34, "+ 12.340"},
    {"% 5u.%0.2u", 1, 2, "    1.02"},
    {"%u.%0.2u", 90, 0, "90.00"},
    {"%0.2u", 7, 0, "07"},
    {"  0x%.4X", 0x12, 0, "  0x0012"},
    {"  0x%.4X", 0xABCDE, 0, "  0xABCDE"},
    {"%.3X", 0xA, 0, "00A"},
    {"%.8X", 0xDEADBEEF, 0, "DEADBEEF"},
    {"%.8X", 1, 0, "00000001"},
    {"(WS%u) ", 3, 0, "(WS3) "},
    {"%1u.%0.6u", 1, 999969, "1.999969"},
    {"%1u.%0.6u", 0, 750000, "0.750000"},
    {"-%1u.%0.5u", 0, 25000, "-0.25000"},
    {"+%1u.%0.5u", 0, 50000, "+0.50000"},
    {"%+8d", static_cast<uint32_t>(-16), 0, "     -16"},
    {"%8u", 3, 0, "       3"},
    {"%+7.4d", 1234, 0, "  +1234"},
    {"%+7.3d", 1234, 0, "  +1234"},
    {"%+7.3d", static_cast<uint32_t>(-5), 0, "   -005"},
    {"%+7.3d", 0, 0, "   +000"},
    {"% 5u.%0.2u", 123, 45, "  123.45"},
    {"% 5u.%0.2u", 0, 7, "    0.07"},
    {"% 4u.%0.3u", 12345, 0, "12345.000"},
    {"% 4u.%0.2u0", 0, 0, "   0.000"},
    {"-% 3u.%0.2u0", 1, 2, "-  1.020"},
    {"%4u", 12345, 0, "12345"},
    {"+%3u", 0, 0, "+  0"},
    {"-%3u", 359, 0, "-359"},
    {"%0.2u", 123, 0, "123"},
    {"%08u", 42, 0, "00000042"},
    {"%08.3u", 42, 0, "     042"},
    {"%-08u|", 42, 0, "42      |"},
    {"% d|% d", 5, static_cast<uint32_t>(-5), " 5|-5"},
    {"%+ d", 5, 0, "+5"},
    {"%#x|%#X|%#x", 255, 255, "0xff|0XFF|0"},
    {"%.0d|%.0u", 0, 0, "|"},
    {" - %u ", 8, 0, " - 8 "},
    {"%1us/", 5, 0, "5s/"},
    {"%-4u|", 7, 0, "7   |"},
    {"%hu", 0x12345, 0, "9029"},
    {"%c%c", 'O', 'K', "OK"},
    {"100%%", 0, 0, "100%"},
};

class Formats : public testing::TestWithParam<Case>
{
};

TEST_P(Formats, GiveTheWindowsRuntimeText)
{
    const Case& c = GetParam();
    EXPECT_EQ(plat::FormatA(c.format, c.first, c.second), c.expected) << c.format;
    const std::wstring wideFormat(c.format, c.format + std::char_traits<char>::length(c.format));
    const std::string expected = c.expected;
    EXPECT_EQ(plat::FormatW(wideFormat.c_str(), c.first, c.second),
              std::wstring(expected.begin(), expected.end()))
        << c.format;
}

INSTANTIATE_TEST_SUITE_P(Platform, Formats, testing::ValuesIn(kCases));

TEST(Format, IntegersAre32BitUnlessTheFormatSaysOtherwise)
{
    const uint64_t big = 0x100000005ull;
    EXPECT_EQ(plat::FormatA("%u", big), "5");
    EXPECT_EQ(plat::FormatA("%llu", big), "4294967301");
    EXPECT_EQ(plat::FormatA("%I64u", big), "4294967301");
    EXPECT_EQ(plat::FormatA("%lu", big), "5");
    EXPECT_EQ(plat::FormatA("%u", int16_t{-1}), "4294967295");
}

TEST(Format, TextsConvertBetweenWidthsThroughTheCodePage)
{
    EXPECT_EQ(plat::FormatW(L"%s", L"Temp °C"), L"Temp °C");
    EXPECT_EQ(plat::FormatW(L"%ls|%s", L"é", "caf\xE9"), L"é|café");
    EXPECT_EQ(plat::FormatA("%s", L"°C"), "\xB0"
                                          "C");
    EXPECT_EQ(plat::FormatA("[%5s][%-5s][%.1s]", "ab", std::string("ab"), "ab"), "[   ab][ab   ][a]");
    EXPECT_EQ(plat::FormatW(L"%s", std::wstring(L"x")), L"x");
    EXPECT_EQ(plat::FormatA("%s", static_cast<const char*>(nullptr)), "(null)");
}

TEST(Format, DurationPiecesJoinWithoutSeparators)
{
    const uint32_t ms = 3723450;
    EXPECT_EQ(plat::FormatA("%1uh/%1umn/%1us/%1ucent", ms / 3600000, (ms % 3600000) / 60000,
                            (ms % 60000) / 1000, (ms % 1000) / 10),
              "1h/2mn/3s/45cent");
}

TEST(Format, StarTakesWidthAndPrecisionFromTheArguments)
{
    EXPECT_EQ(plat::FormatA("%*u|%-*u|%.*u", 4, 7, 3, 8, 3, 9), "   7|8  |009");
}

TEST(Format, MissingOrMismatchedArgumentsNeverReadGarbage)
{
    EXPECT_EQ(plat::FormatA("%u %u", 7), "7 0");
    EXPECT_EQ(plat::FormatA("[%s]", 5), "[]");
    EXPECT_EQ(plat::FormatA("%u", "text"), "0");
    EXPECT_EQ(plat::FormatA("%y %"), "%y %");
    EXPECT_EQ(plat::FormatA(nullptr), "");
    EXPECT_EQ(plat::FormatA("%*u", 1 << 30, 1).size(), 4096u);
}

TEST(InsertText, ReplacesEveryPercentOneAndKeepsTheRest)
{
    EXPECT_EQ(plat::InsertText(L"Supplementary modification #%1 configuration", L"3"),
              L"Supplementary modification #3 configuration");
    EXPECT_EQ(plat::InsertText(L"%1 level, %1 again", L"ON"), L"ON level, ON again");
    EXPECT_EQ(plat::InsertText(L"100% %2 %", L"x"), L"100% %2 %");
    EXPECT_EQ(plat::InsertText(L"%1", L"%1"), L"%1");
}

} // namespace
