#include "DialogModuleFixture.h"

#include "Framework/Host/RuleItemRequests.h"

#include "plat/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{

const std::vector<std::string> kCn0{"CN0"};

// A reply as the host's read answers it: `bytes` copied into a fresh block (no block for nullopt).
HostBuffer Reply(const std::optional<std::string>& bytes, std::optional<int32_t> size = std::nullopt)
{
    HostBuffer reply;
    if (!bytes)
        return reply;
    reply.data = plat::HostAlloc(bytes->size() + 1);
    std::memcpy(reply.data, bytes->data(), bytes->size());
    reply.size = size.value_or(static_cast<int32_t>(bytes->size()));
    return reply;
}

std::string Text(const char* text)
{
    return std::string(text) + '\0';
}

struct Record
{
    uint32_t cn0;
    std::vector<std::string> fnc, sup, dat;
};

class RuleTextTest : public DialogFixture
{
protected:
    RuleTextTest() : DialogFixture({})
    {
        host.fncItems = {{"F1", 1}, {"A", 1}, {"B", 1}, {"F0", 0}};
        host.supItems = {{"S1", 7}};
        host.ids = {{"D1", 0x10001}, {"D0", 0x10002}, {"DX", 0x10003}, {"VAR", 0x20}};
        host.attr12 = {{"D1", 1}, {"D0", 0}};
    }

    bool Parse(HostBuffer reply, RuleItems& items, const std::vector<std::string>& keywords = kCn0)
    {
        const bool parsed = ParseRuleText(inst, reply, keywords, items);
        EXPECT_EQ(reply.data, nullptr) << "the reply is the parser's to free";
        return parsed;
    }
};

TEST_F(RuleTextTest, TextsAndTheirRecords)
{
    struct Case
    {
        const char* what;
        HostBuffer reply;
        bool parsed;
        std::vector<Record> records;
        size_t boxes = 0;
    };
    Case cases[] = {
        {"no data", Reply(std::nullopt), true, {}},
        {"only the zero byte", Reply(Text("")), true, {}},
        {"no zero byte", Reply(std::string("CN0 = 1 FNC = A")), false, {}},
        {"size 0", Reply(Text("CN0 = 1 FNC = A"), 0), false, {}},
        {"integer reply", Reply(std::string("\1\0\0\0", 4), -1), false, {}},
        {"three names",
         Reply(Text("CN0 = 1|4 FNC = F1 SUP = S1 DAT = D1")),
         true,
         {{5, {"F1"}, {"S1"}, {"D1"}}}},
        {"names the host refuses",
         Reply(Text("CN0 = 0x20|VAR FNC = F0 FNC = A SUP = S0 DAT = D0 DAT = DX DAT = NONE")),
         true,
         {{0x20, {"A"}, {}, {}}},
         1},
        {"two records",
         Reply(Text("CN0 = 1 FNC = A CN0 = 2 FNC = B")),
         true,
         {{1, {"A"}, {}, {}}, {2, {"B"}, {}, {}}}},
        {"second mask stands", Reply(Text("CN0 = 1 CN0 = 2 FNC = A")), true, {{2, {"A"}, {}, {}}}},
        {"lower-case keyword", Reply(Text("cn0 = 1 FNC = A")), false, {}},
        {"name before any condition", Reply(Text("FNC = A CN0 = 1 FNC = B")), false, {}},
        {"unknown keyword", Reply(Text("CN0 = 1 XYZ = A")), false, {}},
        {"missing equals", Reply(Text("CN0 1 FNC = A")), false, {}},
        {"keyword ending the text", Reply(Text("CN0 = 1 FNC")), false, {}},
        {"condition ending the text", Reply(Text("CN0 = 1 FNC = A CN0 = 3")), false, {}},
        {"unresolved item", Reply(Text("CN0 = 1|NOPE FNC = A")), false, {}},
    };
    for (Case& c : cases)
    {
        RuleItems items(2);
        EXPECT_EQ(Parse(c.reply, items), c.parsed) << c.what;
        ASSERT_EQ(items.size(), c.records.size()) << c.what;
        for (size_t r = 0; r < items.size(); ++r)
        {
            ASSERT_EQ(items[r].conditionMasks.size(), 1u) << c.what;
            EXPECT_EQ(items[r].conditionMasks[0], c.records[r].cn0) << c.what;
            EXPECT_EQ(items[r].fncNames, c.records[r].fnc) << c.what;
            EXPECT_EQ(items[r].supNames, c.records[r].sup) << c.what;
            EXPECT_EQ(items[r].datNames, c.records[r].dat) << c.what;
        }
        EXPECT_EQ(user.messageBoxes.size(), c.boxes) << c.what;
        user.messageBoxes.clear();
    }
}

TEST_F(RuleTextTest, EachKeywordFillsItsOwnMask)
{
    RuleItems items;
    ASSERT_TRUE(
        Parse(Reply(Text("CN5 = 8 CN0 = 1 FNC = A")), items, {"CN0", "CN1", "CN2", "CN3", "CN4", "CN5"}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].conditionMasks, (std::vector<uint32_t>{1, 0, 0, 0, 0, 8}));
}

} // namespace
