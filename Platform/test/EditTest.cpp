#include "DialogTestSupport.h"

#include "plat/Edit.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class Edits : public ::testing::Test, public ShownProbe
{
};

TEST_F(Edits, NumberOnlyEditRefusesEveryCharacterButDigits)
{
    dialog.React(plat::EN_CHANGE, 30);
    EXPECT_FALSE(Driver().Type(30, L"1a2"));
    EXPECT_EQ(dialog.GetDlgItemText(30), L"12");
    EXPECT_EQ(dialog.log.size(), 2u);
    EXPECT_TRUE(Driver().Type(31, L"a-1"));
    EXPECT_EQ(dialog.GetDlgItemText(31), L"a-1");
    EXPECT_TRUE(Driver().Type(31, L""));
    EXPECT_EQ(dialog.GetDlgItemText(31), L"");
}

TEST_F(Edits, ProgramTextChangeIsAnnouncedToo)
{
    dialog.React(plat::EN_CHANGE, 31);
    dialog.SetDlgItemText(31, L"7");
    EXPECT_EQ(dialog.log, std::vector<std::wstring>{L"EN_CHANGE 31"});
}

} // namespace
