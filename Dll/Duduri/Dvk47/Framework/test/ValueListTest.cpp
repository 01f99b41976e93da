#include "Framework/Text/ValueList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// Numbers in decimal or 0x hexadecimal, plus a few known names.
bool FakeResolve(const std::string& item, uint32_t& value)
{
    static const std::map<std::string, uint32_t> known = {{"ABS", 0x100}, {"TC", 0x200}};
    if (const auto it = known.find(item); it != known.end())
    {
        value = it->second;
        return true;
    }
    if (item.empty() || item.find_first_not_of("0123456789abcdefx") != std::string::npos)
        return false;
    value = static_cast<uint32_t>(std::stoul(item, nullptr, 0));
    return true;
}

struct ListCase
{
    std::string text;
    bool result;
    uint32_t value;
    std::string tokenAfter;
};

class ValueListCases : public testing::TestWithParam<ListCase>
{
};

// The cursor stands on token 0, the clause's name.
TEST_P(ValueListCases, ParsesTheClauseAfterTheFirstToken)
{
    const ListCase& c = GetParam();
    CTokenCursor cursor(c.text.data(), static_cast<uint32_t>(c.text.size()));
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 0, 0, token));
    uint32_t value = 0xDEAD;
    EXPECT_EQ(ParseValueList(token, cursor, FakeResolve, value), c.result);
    EXPECT_EQ(value, c.value);
    if (!c.result)
        return;
    EXPECT_EQ(token, c.tokenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Clauses, ValueListCases,
    testing::Values(ListCase{"ABC=1|0x10", false, 17, ""},
                    ListCase{"ABC = ABS|TC|1 NEXT", true, 0x301, "NEXT"}, ListCase{"ABC=4 (", true, 4, "("},
                    ListCase{"ABC=1| X", true, 1, "X"}, // a trailing bar ends the list
                    ListCase{"ABC=1||2 X", false, 0, ""}, ListCase{"ABC=1|NOPE|2 X", false, 0, ""},
                    ListCase{"ABC=|1 X", false, 0, ""}, ListCase{"ABC 1|2 X", false, 0xDEAD, ""},
                    ListCase{"ABC==1 X", false, 0, ""}, // the list is "=", no item
                    ListCase{"ABC=", false, 0xDEAD, ""}, ListCase{"ABC", false, 0xDEAD, ""}));

TEST(ValueList, AListOfOnlyBarsResolvesNothingAndIsZero)
{
    const std::string text = "K=| Z";
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 0, 0, token));
    uint32_t value = 9;
    int calls = 0;
    auto counting = [&](const std::string& item, uint32_t& v)
    {
        ++calls;
        return FakeResolve(item, v);
    };
    EXPECT_FALSE(ParseValueList(token, cursor, counting, value));
    EXPECT_EQ(calls, 1); // the empty item before the bar
    EXPECT_EQ(value, 0u);
}

TEST(ValueList, ContinuesWithTheClauseAfterAGoodList)
{
    const std::string text = "A=1 B=2|4";
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 0, 0, token));
    uint32_t value = 0;
    ASSERT_TRUE(ParseValueList(token, cursor, FakeResolve, value));
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(token, "B");
    EXPECT_FALSE(ParseValueList(token, cursor, FakeResolve, value));
    EXPECT_EQ(value, 6u);
}

} // namespace
