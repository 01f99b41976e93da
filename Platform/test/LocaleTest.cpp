#include "plat/Locale.h"
#include "plat/Constants.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::wstring AbbreviatedName(uint32_t locale, int size, int& answer)
{
    wchar_t buffer[8] = L"xxxxxxx";
    answer = plat::GetLocaleInfo(locale, plat::LOCALE_SABBREVLANGNAME, buffer, size);
    return answer > 0 ? std::wstring(buffer) : std::wstring();
}

TEST(Locale, AnswersTheAbbreviatedLanguageNameWithItsTerminator)
{
    int answer = 0;
    EXPECT_EQ(AbbreviatedName(1036, 4, answer), L"FRA");
    EXPECT_EQ(answer, 4);
    EXPECT_EQ(AbbreviatedName(1033, 4, answer), L"ENU");
    EXPECT_EQ(AbbreviatedName(1031, 8, answer), L"DEU");
    EXPECT_EQ(answer, 4);
}

TEST(Locale, FailsForAShortBufferAnUnknownLocaleOrType)
{
    int answer = 0;
    AbbreviatedName(1036, 3, answer);
    EXPECT_EQ(answer, 0);
    AbbreviatedName(9999, 4, answer);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(plat::GetLocaleInfo(1036, 0x2, nullptr, 0), 0);
    EXPECT_EQ(plat::GetLocaleInfo(1036, plat::LOCALE_SABBREVLANGNAME, nullptr, 0), 4);
}

TEST(Locale, TestsCanMakeEveryLookupFail)
{
    plat::SetLocaleLookupsFail(true);
    int answer = 0;
    AbbreviatedName(1036, 4, answer);
    plat::SetLocaleLookupsFail(false);
    EXPECT_EQ(answer, 0);
    AbbreviatedName(1036, 4, answer);
    EXPECT_EQ(answer, 4);
}

} // namespace
