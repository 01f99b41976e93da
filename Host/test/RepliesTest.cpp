#include "Support.h"

#include <plat/Memory.h>

#include <gmock/gmock.h>

#include <cstring>

using namespace host;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace host::test
{
namespace
{

// The test plays a module: it sends requests straight to ACTIONDLL and frees what comes back.
struct Exchange
{
    int32_t result;
    Block reply;
};

HostBuffer Payload(const Block& block)
{
    if (block.null)
        return {block.size, nullptr};
    if (block.size == -1)
    {
        auto* value = static_cast<int32_t*>(plat::HostAlloc(4));
        *value = block.integer;
        return {-1, value};
    }
    void* bytes = plat::HostAlloc(block.bytes.size());
    std::memcpy(bytes, block.bytes.data(), block.bytes.size());
    return {block.size, bytes};
}

Exchange Send(int32_t code, const std::string& name, const Block& payload = {}, int32_t index = 8)
{
    HostBuffer buffer = Payload(payload);
    int32_t result = ACTIONDLL(index, code, name.c_str(), &buffer);
    Exchange exchange{result, {}};
    exchange.reply.size = buffer.size;
    exchange.reply.null = buffer.data == nullptr;
    if (buffer.data && buffer.size == -1)
        std::memcpy(&exchange.reply.integer, buffer.data, 4);
    else if (buffer.data && buffer.size > 0)
        exchange.reply.bytes.assign(static_cast<uint8_t*>(buffer.data),
                                    static_cast<uint8_t*>(buffer.data) + buffer.size);
    plat::HostFree(buffer.data);
    return exchange;
}

Block Record(std::vector<uint32_t> words)
{
    return Block::Words32(words);
}

class RepliesTest : public HostTest
{
protected:
    void SetUp() override
    {
        Object table = Object::Of("TAB", 0x1234, Sized16({1, 2}));
        table.flags = static_cast<int32_t>(0x80000000);
        table.text = "Table";
        table.valueText = "two words";
        table.elementTexts[0x10002] = "cell";
        table.range = {{-5, 9}};
        table.mapInputs = static_cast<int32_t>(0x8001FFFF);
        table.textsA = {"A", "", "B"};
        table.textsAll = {"all"};
        table.transferError = 3;
        table.transferErrorText = "timeout";
        host.calibset.Add(std::move(table));
        host.calibset.Add(Object::Of("RAW", 1, Bytes{1, 2, 3}));
        host.calibset.Add(Object::Of("WIDE", 2, Sized32({7})));
        host.calibset.Add(Object::Of("TXT", 3, std::string("abc")));
        host.calibset.Add(Object::Of("N", 7, 42));
        host.calibset.userValues["VALUSER_LSTSEL"] = 3;
        host.calibset.supItems["SUP_A"] = {5, std::nullopt};
        host.calibset.actionTargets["DEB1"] = "TAB";
        host.calibset.textSlots = {10, 20};
        Document& doc = host.calibset.Doc(8);
        doc.machineName = "M8";
        doc.accessLevels[5] = 6;
        doc.timeMs = 0xFFFFFFF0u;
    }
};

struct Case
{
    int32_t code;
    std::string name;
    Block payload;
    int32_t result;
    Block reply;
};

TEST_F(RepliesTest, EveryShapeAnswersFromTheCalibset)
{
    const Case cases[] = {
        {ACT_GET_HOST_VERSION, "", {}, HOST_OK, Block::Int(0x50000)},
        {ACT_GET_MACHINE_NAME, "", {}, HOST_OK, Block::Text("M8")},
        {ACT_GET_ACCESS_LEVEL, "", Block::Int(5), HOST_OK, Block::Int(6)},
        {ACT_GET_ACCESS_LEVEL, "", Block::Int(3), HOST_OK, Block::Int(4)},
        {ACT_GET_ACCESS_LEVEL, "", {}, HOST_ERR_DATA, {}},
        {ACT_GET_CONNECTION_STATE, "", {}, HOST_OK, Block::Int(-1)},
        {ACT_GET_TIME_MS, "", {}, HOST_OK, Block::Int(-16)},
        {ACT_GET_TEXT_SLOTS, "", {}, HOST_OK, Record({10, 20})},
        {ACT_GET_NAME_LIST, "", {}, HOST_OK, Block::List({"TAB", "RAW", "WIDE", "TXT", "N"})},
        {ACT_READ_USER_VALUE, "VALUSER_LSTSEL", {}, HOST_OK, Block::Int(3)},
        {ACT_READ_USER_VALUE, "VALUSER_NONE", {}, HOST_ERR_TARGET, {}},
        {ACT_QUERY_SUP_ITEM, "SUP_A", {}, HOST_OK, Block::Int(5)},
        {ACT_GET_ACTION_TARGET, "DEB1", {}, HOST_OK, Block::Text("TAB")},
        {ACT_GET_VARIABLE_NAME, "", Block::Int(7), HOST_OK, Block::Text("N")},
        {ACT_GET_VARIABLE_NAME, "", Block::Int(99), HOST_ERR_TARGET, {}},
        {ACT_GET_VARIABLE_ID, "TAB", {}, HOST_OK, Block::Int(0x1234)},
        {ACT_GET_VARIABLE_ID, "NOPE", {}, HOST_ERR_TARGET, {}},
        {ACT_GET_VARIABLE_KIND, "TAB", {}, HOST_OK, Block::Int(1)},
        {ACT_GET_VARIABLE_FLAGS, "TAB", {}, HOST_OK, Block::Int(static_cast<int32_t>(0x80000000))},
        {ACT_GET_SYNC_FLAG_A, "TAB", {}, HOST_OK, Block::Int(1)},
        {ACT_GET_VALUE_RANGE, "TAB", {}, HOST_OK, Record({static_cast<uint32_t>(-5), 9})},
        {ACT_GET_VALUE_RANGE, "N", {}, HOST_ERR_DATA, {}},
        {ACT_READ_VALUE, "TAB", {}, HOST_OK, Block::Words16({6, 1, 2})},
        {ACT_READ_VALUE, "WIDE", {}, HOST_OK, Record({8, 7})},
        {ACT_READ_VALUE, "RAW", {}, HOST_OK, Block::Raw({1, 2, 3})},
        {ACT_READ_VALUE, "TXT", {}, HOST_OK, Block::Text("abc")},
        {ACT_READ_VALUE, "N", {}, HOST_OK, Block::Int(42)},
        {ACT_GET_ELEMENT_TEXT, "TAB", Block::Int(0x10002), HOST_OK, Block::Text("cell")},
        {ACT_GET_TRANSFER_ERROR, "TAB", {}, HOST_OK, Block::Int(3)},
        {ACT_GET_TRANSFER_ERROR_TEXT, "TAB", {}, HOST_OK, Block::Text("timeout")},
        {ACT_FORMAT_VALUE, "TAB", Record({0, 12}), HOST_OK, Block::Text("12")},
        {ACT_FORMAT_VALUE, "TAB", Record({0, 12, 1}), HOST_OK, Block::Text("12")},
        {ACT_FORMAT_VALUE, "TAB", Block::Int(0), HOST_ERR_DATA, {}},
        {ACT_GET_VARIABLE_TEXT, "TAB", Block::Int(0), HOST_OK, Block::Text("Table")},
        {ACT_GET_VALUE_TEXT, "TAB", {}, HOST_OK, Block::Text("two words")},
        {ACT_GET_MAP_INPUTS, "TAB", {}, HOST_OK, Block::Int(static_cast<int32_t>(0x8001FFFF))},
        {ACT_GET_TEXTS_A, "TAB", Block::Int(0), HOST_OK, Block::List({"A", "", "B"})},
        {ACT_GET_TEXTS_A, "TAB", Block::Int(-1), HOST_OK, Block::List({"all"})},
        {ACT_REFRESH_ITEM, "TAB", {}, HOST_OK, {}},
        {0x7777, "", {}, HOST_ERR_ACTION, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(RequestName(c.code) + " '" + c.name + "' " + Describe(c.payload));
        Exchange exchange = Send(c.code, c.name, c.payload);
        EXPECT_EQ(exchange.result, c.result);
        if (c.result != HOST_OK)
            continue;
        EXPECT_EQ(Describe(exchange.reply), Describe(c.reply));
    }
}

TEST_F(RepliesTest, LogHoldsEachRequestWithItsExchange)
{
    Send(ACT_GET_ACCESS_LEVEL, "", Block::Int(5));
    ASSERT_EQ(host.log.All().size(), 1u);
    const Request& request = host.log.All()[0];
    EXPECT_EQ(request.index, 8);
    EXPECT_EQ(request.payload, Block::Int(5));
    EXPECT_EQ(request.result, HOST_OK);
    EXPECT_EQ(request.reply, Block::Int(6));
    EXPECT_EQ(Describe(request), "ACT_GET_ACCESS_LEVEL #8 '' int 5 -> 0 int 6");
}

TEST_F(RepliesTest, WritesUpdateTheObjectAndRaiseItsChangedFlag)
{
    EXPECT_EQ(Send(ACT_WRITE_VALUE, "N", Block::Int(-3)).result, HOST_OK);
    EXPECT_EQ(Send(ACT_WRITE_VALUE, "TXT", Block::Text("new")).result, HOST_OK);
    EXPECT_EQ(Send(ACT_WRITE_VALUE, "TAB", Block::Words16({8, 5, 6, 7})).result, HOST_OK);
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("N").value), -3);
    EXPECT_EQ(std::get<std::string>(host.calibset.At("TXT").value), "new");
    EXPECT_EQ(std::get<std::vector<uint16_t>>(host.calibset.At("TAB").value),
              (std::vector<uint16_t>{8, 5, 6, 7}));
    EXPECT_TRUE(host.calibset.At("TAB").changed);
    EXPECT_EQ(Send(ACT_GET_CHANGED_FLAG, "TAB").reply, Block::Int(1));
}

TEST_F(RepliesTest, WritesOfTheWrongShapeAreRefusedAndChangeNothing)
{
    EXPECT_EQ(Send(ACT_WRITE_VALUE, "TAB", Block::Words16({4, 5, 6})).result, HOST_ERR_DATA);
    EXPECT_EQ(Send(ACT_WRITE_VALUE, "TAB", Block::Int(1)).result, HOST_ERR_DATA);
    EXPECT_EQ(Send(ACT_WRITE_VALUE, "N", Block::Text("1")).result, HOST_ERR_DATA);
    EXPECT_EQ(Send(ACT_WRITE_VALUE, "NOPE", Block::Int(1)).result, HOST_ERR_TARGET);
    EXPECT_FALSE(host.calibset.At("TAB").changed);
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("N").value), 42);
}

TEST_F(RepliesTest, TellingRequestsKeepWhatTheyAreTold)
{
    Send(ACT_SET_SAVE_STATUS, "", Block::Int(SAVE_REFUSED));
    Send(ACT_ENABLE_SUP_ITEM, "SUP_A", Block::Int(1));
    Send(ACT_SET_TEXTS_B, "TAB", Block::List({"x", "y"}));
    Send(ACT_SET_MAP_VERTICAL_INPUT, "TAB", Block::Int(77));
    Send(ACT_REGISTER_MODULE, "VYRCMD", Block::Int(1));
    EXPECT_EQ(Send(ACT_SET_TEXTS_A, "TAB", Block::List({})).result, HOST_OK);
    EXPECT_EQ(Send(ACT_SET_TEXTS_ALL, "TAB", Block::Raw({'x'})).result, HOST_ERR_DATA); // unterminated
    EXPECT_EQ(host.calibset.Doc(8).saveStatus, SAVE_REFUSED);
    EXPECT_EQ(host.calibset.supItems["SUP_A"].enabled, 1);
    EXPECT_THAT(host.calibset.At("TAB").textsB, ElementsAre("x", "y"));
    EXPECT_THAT(host.calibset.At("TAB").textsA, IsEmpty());
    EXPECT_THAT(host.calibset.At("TAB").textsAll, ElementsAre("all"));
    EXPECT_EQ(host.calibset.At("TAB").verticalInput, 77);
    EXPECT_THAT(host.calibset.registrations, ElementsAre("VYRCMD"));
}

TEST_F(RepliesTest, TimeWrapsAtThirtyTwoBits)
{
    host.AdvanceTime(8, 0x20);
    EXPECT_EQ(Send(ACT_GET_TIME_MS, "").reply, Block::Int(0x10));
}

TEST_F(RepliesTest, EditMapAcceptsRefusesOrReplacesAsTold)
{
    host.calibset.At("TAB").kind = Kind::Map;
    // First identifier -2 sign-extended plus 5 shifted up: bytes 0-3 hold -2, bytes 4-7 hold 4.
    Block pair = Record({static_cast<uint32_t>(-2), 4});
    EXPECT_EQ(Send(ACT_EDIT_MAP, "TAB", pair).reply, Block::Int(1));
    host.mapEdits["TAB"] = {MapEdit::Refuse, {}};
    EXPECT_EQ(Send(ACT_EDIT_MAP, "TAB", pair).reply, Block::Int(0));
    host.mapEdits["TAB"] = {MapEdit::Replace, Sized16({9})};
    EXPECT_EQ(Send(ACT_EDIT_MAP, "TAB", pair).reply, Block::Int(1));
    EXPECT_EQ(std::get<std::vector<uint16_t>>(host.calibset.At("TAB").value), Sized16({9}));
    ASSERT_EQ(host.MapEditRequests().size(), 3u);
    EXPECT_EQ(host.MapEditRequests()[0].vertical, -2);
    EXPECT_EQ(host.MapEditRequests()[0].horizontal, 5);
    EXPECT_EQ(Send(ACT_EDIT_MAP, "TAB", Block::Int(1)).result, HOST_ERR_DATA);
}

TEST_F(RepliesTest, FailuresHitTheirCodeAndNameOnceOrAlways)
{
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TRANSFER, {"TAB", true});
    host.faults.Fail(ACT_GET_MACHINE_NAME, 7);
    EXPECT_EQ(Send(ACT_READ_VALUE, "N").result, HOST_OK);
    EXPECT_EQ(Send(ACT_READ_VALUE, "TAB").result, HOST_ERR_TRANSFER);
    EXPECT_EQ(Send(ACT_READ_VALUE, "TAB").result, HOST_OK);
    EXPECT_EQ(Send(ACT_GET_MACHINE_NAME, "").result, 7);
    EXPECT_EQ(Send(ACT_GET_MACHINE_NAME, "").result, 7);
}

TEST_F(RepliesTest, FailedRequestLeavesThePayloadToTheModule)
{
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_RIGHTS);
    HostBuffer buffer = Payload(Block::Int(1));
    void* sent = buffer.data;
    EXPECT_EQ(ACTIONDLL(8, ACT_WRITE_VALUE, "N", &buffer), HOST_ERR_RIGHTS);
    EXPECT_EQ(buffer.data, sent);
    plat::HostFree(buffer.data);
}

TEST_F(RepliesTest, SuccessfulRequestTakesThePayload)
{
    HostBuffer buffer = Payload(Block::Int(1));
    void* sent = buffer.data;
    EXPECT_EQ(ACTIONDLL(8, ACT_WRITE_VALUE, "N", &buffer), HOST_OK);
    EXPECT_FALSE(host.Blocks().IsLive(sent));
    EXPECT_EQ(buffer.data, nullptr);
}

TEST_F(RepliesTest, PayloadClaimingMoreThanItsBlockIsRefusedUnread)
{
    HostBuffer buffer = Payload(Block::Int(0));
    buffer.size = 8;
    EXPECT_EQ(ACTIONDLL(8, ACT_FORMAT_VALUE, "TAB", &buffer), HOST_ERR_DATA);
    plat::HostFree(buffer.data);
    EXPECT_THAT(host.Finish(), ElementsAre(HasSubstr("claims 8 bytes, its block holds 4")));
}

TEST_F(RepliesTest, MalformedRepliesTakeTheWrongShape)
{
    const struct
    {
        int32_t code;
        std::string name;
        Malformation how;
        std::string reply;
    } cases[] = {
        {ACT_GET_VARIABLE_ID, "N", Malformation::NullData, "null[-1]"},
        {ACT_GET_VARIABLE_ID, "N", Malformation::NotInteger, "bytes[4] 07 00 00 00"},
        {ACT_GET_MACHINE_NAME, "", Malformation::NoTerminator, "bytes[3] 4d 38 58"},
        {ACT_READ_VALUE, "TAB", Malformation::WrongSizeWord, "bytes[6] 02 00 01 00 02 00"},
        {ACT_GET_VALUE_RANGE, "TAB", Malformation::ExtraBytes,
         "bytes[12] fb ff ff ff 09 00 00 00 00 00 00 00"},
        {ACT_READ_VALUE, "TAB", Malformation::NotInteger, "int 0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RequestName(c.code));
        host.faults.Malform(c.code, c.how, {std::nullopt, true});
        Exchange exchange = Send(c.code, c.name);
        EXPECT_EQ(exchange.result, HOST_OK);
        EXPECT_EQ(Describe(exchange.reply), c.reply);
    }
}

TEST(ActionDllWithoutHost, EveryRequestIsAnInternalError)
{
    HostBuffer buffer{0, nullptr};
    EXPECT_EQ(ACTIONDLL(0, ACT_GET_HOST_VERSION, "", &buffer), HOST_ERR_INTERNAL);
    EXPECT_EQ(buffer.data, nullptr);
}

TEST_F(RepliesTest, NullBufferIsAnInternalErrorAndAProblem)
{
    EXPECT_EQ(ACTIONDLL(8, ACT_GET_HOST_VERSION, "", nullptr), HOST_ERR_INTERNAL);
    EXPECT_THAT(host.Finish(), ElementsAre(HasSubstr("null buffer")));
}

} // namespace
} // namespace host::test
