#include "Framework/Text/TextLoad.h"

#include "plat/ModuleState.h"
#include "plat/Resources.h"

#include <gtest/gtest.h>

namespace
{

class TextLoadTest : public testing::Test
{
protected:
    static plat::ResourceBundle Strings(std::vector<std::pair<uint32_t, std::wstring>> strings)
    {
        plat::ResourceBundle bundle;
        bundle.strings = std::move(strings);
        return bundle;
    }

    plat::ResourceBundle own =
        Strings({{100, L"Température %1 élevée"}, {101, L"moteur"}, {102, L"%1 et %1, %2"}});
    plat::ResourceBundle french = Strings({{100, L"Température"}, {103, L"\u20ac \u0151"}});
    plat::ModuleState state{&own, &own};
    plat::ModuleScope scope{state};
};

TEST_F(TextLoadTest, MissingIdGivesEmptyText)
{
    EXPECT_EQ(LoadTextW(999), L"");
    EXPECT_EQ(LoadTextA(999), "");
}

TEST_F(TextLoadTest, AsciiFormIsInTheHostCodePage)
{
    EXPECT_EQ(LoadTextA(101), "moteur");
    EXPECT_EQ(LoadTextA(100), "Temp\xE9rature %1 \xE9lev\xE9"
                              "e");
}

TEST_F(TextLoadTest, TextsComeFromTheCurrentResources)
{
    state.SetCurrentResources(&french);
    EXPECT_EQ(LoadTextW(100), L"Température");
    EXPECT_EQ(LoadTextW(101), L"");
    EXPECT_EQ(LoadTextA(103), "\x80 ?"); // the euro sign is in the code page, o with double acute is not
}

TEST_F(TextLoadTest, InsertReplacesEveryPercentOne)
{
    EXPECT_EQ(LoadTextWithInsert(100, 101), L"Température moteur élevée");
    EXPECT_EQ(LoadTextWithInsert(102, 101), L"moteur et moteur, %2");
    EXPECT_EQ(LoadTextWithInsert(100, 0), L"Température %1 élevée");
    EXPECT_EQ(LoadTextWithInsert(100, 999), L"Température  élevée");
}

} // namespace
