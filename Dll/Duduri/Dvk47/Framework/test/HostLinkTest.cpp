// The request helpers, driven through the test module as the host sees them: what each sends,
// what it makes of good and malformed replies, which failures it reports.

#include "FixModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace fwtest
{
namespace
{

using host::Malformation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kData = "MACHINE\nAction canceled\nDll data error";
const std::string kTarget = "MACHINE\nAction canceled\nDll target error";
const std::string kAction = "MACHINE\nAction canceled\nDll action error";
const std::string kRights = "MACHINE\nAction canceled\nAcces rights too low";
const std::string kTransfer = "MACHINE\nAction canceled\nDll transfert error";
const std::string kInternal = "MACHINE\nAction canceled\nPelmora internal error";
const std::string kUnknown = "MACHINE\nAction canceled\nUnknown error";

class HostLink : public FixModTest
{
protected:
    void SetUp() override
    {
        FixModTest::SetUp();
        AddScalar("SCALAR", 42, 0x101).range = std::make_pair(-5, 9);
        AddTable("TAB", {1, 2}, 0x102).text = "Table text";
        host::Object& map = AddTable("MAP", {0}, 0x103);
        map.kind = host::Kind::Map;
        map.mapInputs = static_cast<int32_t>(0x8001FFFF);
        map.textsAll = {"ONE", "TWO"};
        host::Object wide;
        wide.name = "TAB32";
        wide.kind = host::Kind::Table;
        wide.value = host::Sized32({5, 6});
        host.calibset.Add(wide);
        host.calibset.userValues["VALUSER_X"] = 5;
        Ready();
    }
};

struct Case
{
    const char* command;
    std::function<void(host::Faults&)> fault;
    const char* answer;
    std::optional<std::string> message; // none: nothing shown
};

void Fail(host::Faults& f, int32_t code, int32_t result)
{
    f.Fail(code, result);
}

TEST_F(HostLink, EachShapeOnGoodFailedAndMalformedReplies)
{
    using F = host::Faults&;
    const Case cases[] = {
        // AskHostInt.
        {"ReadValueInt SCALAR", nullptr, "1 42", std::nullopt},
        {"ReadValueInt SCALAR", [](F f) { Fail(f, ACT_READ_VALUE, 3); }, "0 -7", kAction},
        {"ReadValueInt SCALAR", [](F f) { Fail(f, ACT_READ_VALUE, 7); }, "0 -7", kUnknown},
        {"ReadValueInt SCALAR", [](F f) { Fail(f, ACT_READ_VALUE, -1); }, "0 -7", kInternal},
        {"ReadValueInt SCALAR", [](F f) { f.Malform(ACT_READ_VALUE, Malformation::NullData); }, "0 -7",
         kInternal},
        {"ReadValueInt SCALAR", [](F f) { f.Malform(ACT_READ_VALUE, Malformation::NotInteger); }, "0 -7",
         kInternal},
        {"GetVariableId TAB", [](F f) { Fail(f, ACT_GET_VARIABLE_ID, 2); }, "0 -7", kTarget},
        // AskHostIntQuiet.
        {"ReadUserValue VALUSER_X", nullptr, "1 5", std::nullopt},
        {"ReadUserValue VALUSER_X", [](F f) { Fail(f, ACT_READ_USER_VALUE, 1); }, "0 -7", std::nullopt},
        {"ReadUserValue VALUSER_X", [](F f) { f.Malform(ACT_READ_USER_VALUE, Malformation::NullData); },
         "0 -7", std::nullopt},
        {"QuerySupItem SUP_X", [](F f) { Fail(f, ACT_QUERY_SUP_ITEM, 1); }, "0", std::nullopt},
        {"HasVariable TAB", nullptr, "1", std::nullopt},
        {"HasVariable NOTHING", nullptr, "0", std::nullopt},
        // TellHostInt.
        {"WriteValueInt SCALAR 9", nullptr, "1", std::nullopt},
        {"WriteValueInt SCALAR 9", [](F f) { Fail(f, ACT_WRITE_VALUE, 4); }, "0", kRights},
        {"TransmitVariable TAB", [](F f) { Fail(f, ACT_TRANSMIT, 5); }, "0", kTransfer},
        {"WriteValueText TAB abc", [](F f) { Fail(f, ACT_WRITE_VALUE, 1); }, "0", kData},
        {"WriteValueArray16 TAB 6 3 4", [](F f) { Fail(f, ACT_WRITE_VALUE, 1); }, "0", kData},
        // AskHostText.
        {"GetVariableText TAB", nullptr, "1 Table text", std::nullopt},
        {"GetVariableText TAB", [](F f) { Fail(f, ACT_GET_VARIABLE_TEXT, 2); }, "0 old", kTarget},
        {"GetVariableText TAB", [](F f) { f.Malform(ACT_GET_VARIABLE_TEXT, Malformation::NoTerminator); },
         "0 old", kInternal},
        {"GetVariableText TAB", [](F f) { f.Malform(ACT_GET_VARIABLE_TEXT, Malformation::NullData); },
         "0 old", kInternal},
        {"GetVariableTextEx TAB", nullptr, "1 Table text", std::nullopt},
        // NotifyHost.
        {"NotifyItemRefresh TAB", nullptr, "1", std::nullopt},
        {"NotifyItemRefresh TAB", [](F f) { Fail(f, ACT_REFRESH_ITEM, 3); }, "0", kAction},
        // Word arrays.
        {"ReadValueArray16 TAB", nullptr, "1 6 1 2", std::nullopt},
        {"ReadValueArray16 TAB", [](F f) { f.Malform(ACT_READ_VALUE, Malformation::WrongSizeWord); }, "0 7",
         kInternal},
        {"ReadValueArray16 TAB", [](F f) { Fail(f, ACT_READ_VALUE, 2); }, "0 7", kTarget},
        {"ReadValueArray32 TAB32", nullptr, "1 12 5 6", std::nullopt},
        {"ReadValueArray32 TAB", nullptr, "0 7", kInternal},
        {"ReadValueRaw TAB", nullptr, "1 6", std::nullopt},
        // Fixed records.
        {"GetValueRange SCALAR", nullptr, "1 -5 9", std::nullopt},
        {"GetValueRange SCALAR", [](F f) { f.Malform(ACT_GET_VALUE_RANGE, Malformation::ExtraBytes); },
         "0 -7 -7", kInternal},
        {"GetMapInputIds MAP", nullptr, "1 -32767 -1", std::nullopt},
        {"GetMapInputIds MAP", [](F f) { Fail(f, ACT_GET_MAP_INPUTS, 1); }, "0 -7 -7", kData},
        // Requests that carry a payload and answer.
        {"GetAccessLevel 5", nullptr, "1 4", std::nullopt},
        {"GetAccessLevel 5", [](F f) { Fail(f, ACT_GET_ACCESS_LEVEL, 4); }, "0 5", kRights},
        {"GetAccessLevel 5", [](F f) { f.Malform(ACT_GET_ACCESS_LEVEL, Malformation::NullData); }, "0 5",
         kInternal},
        {"FormatValue SCALAR 0 0 1234 0", nullptr, "1 1234", std::nullopt},
        {"FormatValue SCALAR 0 0 1234 0", [](F f) { Fail(f, ACT_FORMAT_VALUE, 1); }, "0 old", kData},
        {"GetAllTexts MAP -1", nullptr, "1 2 [ONE] [TWO]", std::nullopt},
        {"GetAllTexts MAP -1", [](F f) { Fail(f, ACT_GET_TEXTS_A, 2); }, "0 1 [old]", kTarget},
        // Quiet name lookups.
        {"GetVariableNameById 0x102", nullptr, "1 TAB", std::nullopt},
        {"GetVariableNameById 0x999", nullptr, "0 old", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        host.faults.Clear();
        if (c.fault)
            c.fault(host.faults);
        Forget();
        EXPECT_EQ(Probe(c.command), c.answer);
        if (c.message)
            EXPECT_THAT(Boxes(), ElementsAre(*c.message));
        else
            EXPECT_THAT(Boxes(), IsEmpty());
        for (const auto& box : host.user.messageBoxes)
            EXPECT_EQ(box.request.style & plat::MB_ICONMASK, plat::MB_ICONERROR);
    }
}

TEST_F(HostLink, PayloadsCarryTheirDocumentedShapes)
{
    Probe("WriteValueArray16 TAB 6 3 4");
    Probe("WriteValueText TAB abc");
    Probe("FormatValue SCALAR 70000 70000 -2 1");
    Probe("FormatValue SCALAR 3 2 5 0");
    Probe("RefuseSave");
    Probe("SetAllTexts MAP A BC");
    const auto writes = host.log.Of(ACT_WRITE_VALUE);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].payload, host::Block::Words16({6, 3, 4}));
    EXPECT_EQ(writes[1].payload, host::Block::Text("abc"));
    const auto formats = host.log.Of(ACT_FORMAT_VALUE);
    ASSERT_EQ(formats.size(), 2u);
    EXPECT_EQ(formats[0].payload, host::Block::Words32({0xFFFFFFFF, 0xFFFFFFFE, 1}));
    EXPECT_EQ(formats[1].payload, host::Block::Words32({0x00020003, 5}));
    const auto saves = host.log.Of(ACT_SET_SAVE_STATUS);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].payload, host::Block::Int(SAVE_REFUSED));
    EXPECT_EQ(saves[0].name, "");
    EXPECT_EQ(host.log.Of(ACT_SET_TEXTS_ALL).at(0).payload, host::Block::List({"A", "BC"}));
}

TEST_F(HostLink, AnAnswerToARequestThatExpectsNoneIsFreed)
{
    for (int32_t code : {ACT_WRITE_VALUE, ACT_SET_ACTIVE_FLAG})
        host.faults.Malform(code, Malformation::NotInteger);
    EXPECT_EQ(Probe("WriteValueInt SCALAR 3"), "1");
    EXPECT_EQ(Probe("SetActiveFlag SCALAR 1"), "1");
    EXPECT_THAT(host.Problems(), IsEmpty());
}

TEST_F(HostLink, EditMapSendsBothIdentifiersInOneNumber)
{
    EXPECT_EQ(Probe("EditMap MAP -2 0x104"), "1");
    const auto edits = host.log.Of(ACT_EDIT_MAP);
    ASSERT_EQ(edits.size(), 1u);
    // -2 sign-extended plus 0x104 shifted up: the upper word is 0x104 - 1.
    EXPECT_EQ(edits[0].payload, host::Block::Words32({0xFFFFFFFE, 0x103}));
    ASSERT_EQ(host.MapEditRequests().size(), 1u);
    EXPECT_EQ(host.MapEditRequests()[0].vertical, -2);
    EXPECT_EQ(host.MapEditRequests()[0].horizontal, 0x104);

    host.faults.Fail(ACT_EDIT_MAP, 3);
    Forget();
    EXPECT_EQ(Probe("EditMap MAP 1 2"), "0");
    EXPECT_THAT(Boxes(), ElementsAre(kAction));
}

TEST_F(HostLink, NameListKeepsEmptyNamesAndFeedsTheLookupByIdentifier)
{
    host.calibset.objects.clear();
    AddScalar("A", 0, 0x11);
    AddScalar("", 0, 0x12);
    AddScalar("B", 0, 0x13);
    EXPECT_EQ(Probe("GetNameList"), "1 3 [A] [] [B]");

    // The direct lookup fails; the module walks the list and asks each identifier, quietly.
    host.faults.Fail(ACT_GET_VARIABLE_NAME, 2);
    Forget();
    EXPECT_EQ(Probe("GetVariableNameById 0x13"), "1 B");
    EXPECT_EQ(host.log.Count(ACT_GET_NAME_LIST), 1u);
    EXPECT_EQ(host.log.Count(ACT_GET_VARIABLE_ID), 3u);
    EXPECT_THAT(Boxes(), IsEmpty());

    host.faults.Fail(ACT_GET_NAME_LIST, 1);
    EXPECT_EQ(Probe("GetNameList"), "0 0");
    EXPECT_EQ(Probe("GetVariableNameById 0x13"), "0 old");
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(HostLink, VariableClassFollowsTheFlagWord)
{
    host::Object& object = AddScalar("CLASSED", 0);
    const std::pair<uint32_t, const char*> classes[] = {
        {0x40000000, "-1"}, {0x80000000, "1"}, {0x00000000, "0"}, {0xC8000000, "0"}, {0x20000000, "0"},
    };
    for (const auto& [flags, answer] : classes)
    {
        object.flags = static_cast<int32_t>(flags);
        EXPECT_EQ(Probe("GetVariableClass CLASSED 0"), answer) << std::hex << flags;
    }
    object.flags = static_cast<int32_t>(0x88000000);
    EXPECT_EQ(Probe("GetVariableClass CLASSED 0"), "1");
    EXPECT_EQ(Probe("GetVariableClass CLASSED 1"), "-1");
    EXPECT_EQ(Probe("GetVariableClass NOTHING 1"), "0");

    // A failed flag request is reported and counts as a word of no class.
    host.faults.Fail(ACT_GET_VARIABLE_FLAGS, 1);
    Forget();
    EXPECT_EQ(Probe("GetVariableClass CLASSED 1"), "0");
    EXPECT_THAT(Boxes(), ElementsAre(kData));
}

TEST_F(HostLink, FailureMessagesNameTheMachineOnceTheHostDid)
{
    host.calibset.Doc(3).machineName = "ECU 12";
    host.faults.Fail(ACT_GET_MACHINE_NAME, 2);
    Probe("GetMachineName", 3);
    // The instance could not be made: its creation's own report began with the default name.
    EXPECT_THAT(Boxes(), ElementsAre("Machine\nAction canceled\nDll target error"));

    host.faults.Clear();
    Forget();
    host.faults.Fail(ACT_READ_VALUE, 3);
    Probe("ReadValueInt SCALAR", 3);
    EXPECT_THAT(Boxes(), ElementsAre("ECU 12\nAction canceled\nDll action error"));
    // Captioned with the library's name, as an application without a name of its own is.
    EXPECT_EQ(host.user.messageBoxes.at(0).request.caption, L"FixMod");
}

TEST_F(HostLink, TextSlotsAreWholeWordsWithoutSizeWord)
{
    host.calibset.textSlots = {3, -1, 8};
    EXPECT_EQ(Probe("GetTextSlots"), "1 3 -1 8");
    host.calibset.textSlots.clear();
    EXPECT_EQ(Probe("GetTextSlots"), "0 -7");
}

} // namespace
} // namespace fwtest
