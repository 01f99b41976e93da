#include "DialogModuleFixture.h"

#include "Framework/Text/ValueList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class ResolveValueItemTest : public DialogFixture
{
protected:
    ResolveValueItemTest() : DialogFixture({})
    {
        host.userValues["USR_MASK"] = 0x40;
        host.ids["TAB_CNFENG"] = 0x12340005;
    }
};

TEST_F(ResolveValueItemTest, NumbersUserValuesAndObjectIdentifiers)
{
    const std::pair<const char*, uint32_t> cases[] = {
        {"17", 17}, {"0x1F", 0x1F}, {"0X10", 0x10}, {"USR_MASK", 0x40}, {"TAB_CNFENG", 0x12340005},
    };
    for (const auto& [item, expected] : cases)
    {
        uint32_t value = 0;
        EXPECT_TRUE(ResolveValueItem(inst, item, value)) << item;
        EXPECT_EQ(value, expected) << item;
    }
    EXPECT_TRUE(user.messageBoxes.empty());
}

TEST_F(ResolveValueItemTest, NumbersNeedNoRequest)
{
    uint32_t value = 0;
    ASSERT_TRUE(ResolveValueItem(inst, "0x10", value));
    EXPECT_TRUE(host.requests.empty());
}

TEST_F(ResolveValueItemTest, AnUnknownItemFailsQuietlyWithZero)
{
    uint32_t value = 5;
    EXPECT_FALSE(ResolveValueItem(inst, "NOPE", value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(user.messageBoxes.empty());
}

TEST_F(ResolveValueItemTest, AnIdentifierLostAfterTheExistenceTestIsReported)
{
    host.idOnce = {"TAB_CNFENG"};
    uint32_t value = 5;
    EXPECT_FALSE(ResolveValueItem(inst, "TAB_CNFENG", value));
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(user.messageBoxes.size(), 1u);
}

TEST_F(ResolveValueItemTest, ValueListOfTheInstanceOrsEveryItem)
{
    const std::string text = "MASK = 1|USR_MASK|0x100 DONE";
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 0, 0, token));
    uint32_t value = 0;
    EXPECT_TRUE(ParseValueList(token, cursor, inst, value));
    EXPECT_EQ(value, 0x141u);
    EXPECT_EQ(token, "DONE");
}

TEST_F(ResolveValueItemTest, ValueListWithAnUnknownItemFails)
{
    const std::string text = "MASK=1|NOPE";
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 0, 0, token));
    uint32_t value = 9;
    EXPECT_FALSE(ParseValueList(token, cursor, inst, value));
    EXPECT_EQ(value, 0u);
}

} // namespace
