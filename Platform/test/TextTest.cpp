#include "plat/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(Text, EveryByteOfTheCodePageSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 0; byte <= 0xFF; ++byte)
        all += static_cast<char>(byte);
    const std::wstring wide = plat::AnsiToWide(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(plat::WideToAnsi(wide), all);
}

TEST(Text, BytesMapToTheirWindows1252Characters)
{
    EXPECT_EQ(plat::AnsiToWide("\xB0"
                               "C"),
              L"°C");
    EXPECT_EQ(plat::AnsiToWide("caf\xE9"), L"café");
    EXPECT_EQ(plat::AnsiToWide("\x80\x92\x9C\x9F"), L"€’œŸ");
    EXPECT_EQ(plat::AnsiToWide("\x81\x8D"), std::wstring(L"\x0081\x008D"));
    EXPECT_EQ(plat::WideToAnsi(L"Température en °C"), "Temp\xE9rature en \xB0"
                                                      "C");
    EXPECT_EQ(plat::WideToAnsi(L"€ Œ"), "\x80 \x8C");
}

TEST(Text, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(plat::WideToAnsi(L"Ω\x0100x\x1F600"), "??x?");
    EXPECT_EQ(plat::WideToAnsi(std::wstring(L"a\0b", 3)), std::string("a\0b", 3));
}

TEST(Text, UpperCasingCoversTheCodePageLetters)
{
    EXPECT_EQ(plat::ToUpper(L"température °c"), L"TEMPÉRATURE °C");
    EXPECT_EQ(plat::ToUpper(L"àçñøþ œšžÿ"), L"ÀÇÑØÞ ŒŠŽŸ");
    EXPECT_EQ(plat::ToUpper(L"÷ß µ 12_|"), L"÷ß µ 12_|");
}

} // namespace
