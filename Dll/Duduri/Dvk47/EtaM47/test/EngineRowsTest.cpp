// The engine, flywheel, sensor, ignition and injection topics.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Engine words: 6 cylinders, 7 banks, 20 ignition, 21 injection.
std::vector<uint16_t> Engine(uint16_t bytes, uint16_t cylinders, uint16_t banks, uint16_t ignition,
                             uint16_t injection)
{
    return Words(bytes, {{6, cylinders}, {7, banks}, {20, ignition}, {21, injection}});
}

TEST_F(EtaTest, TheEngineTableGivesTheEngineIgnitionAndInjectionTopics)
{
    AddTable("TAB_CNFENG", 1, Engine(68, 8, 1, 0x2, 0x0410 | 0x4000));
    const std::vector<Row> rows = ConfigurationRows();
    EXPECT_THAT(Topic(rows, L"Cylinders #"),
                ElementsAre(Row{L"Cylinders #", L"8"}, Row{L"Two banks of cylinders", L""}, Row{L"", L""}));
    EXPECT_THAT(Topic(rows, L"Ignition type"),
                ElementsAre(Row{L"Ignition type", L"Lost spark"}, Row{L"", L""}));
    // The first bit of the table's order: 0x0010 before 0x0400.
    EXPECT_THAT(Topic(rows, L"Injection type"),
                ElementsAre(Row{L"Injection type", L"Sequential rail 1 to rail 2"},
                            Row{L"Injectors command type type", L"Peak and Hold"}, Row{L"", L""}));
}

TEST_F(EtaTest, IgnitionAndInjectionTextsFollowTheirBits)
{
    struct Case
    {
        uint16_t ignition, injection;
        const wchar_t *ignitionText, *injectionText, *command;
    };
    host::Object& engine = AddTable("TAB_CNFENG", 1, {});
    for (const Case& c : {Case{0x7, 0x0800, L"Distributed", L"Direct rail 1+2 to rail 1+2", L"On-Off"},
                          Case{0x4, 0x0201, L"Static", L"Semi sequential one rail", L"On-Off"},
                          Case{0x8, 0x8000, L"Unknown", L"", L"Peak and Hold"}})
    {
        engine.value = Engine(68, 4, 0, c.ignition, c.injection);
        const std::vector<Row> rows = ConfigurationRows();
        EXPECT_THAT(Topic(rows, L"Ignition type"),
                    ElementsAre(Row{L"Ignition type", c.ignitionText}, Row{L"", L""}));
        EXPECT_THAT(Topic(rows, L"Injection type"),
                    ElementsAre(Row{L"Injection type", c.injectionText},
                                Row{L"Injectors command type type", c.command}, Row{L"", L""}));
    }
}

TEST_F(EtaTest, AnEngineTableOfAnotherSizeOrUnreadableAddsNoRow)
{
    host::Object& engine = AddTable("TAB_CNFENG", 1, Engine(70, 8, 1, 1, 1));
    EXPECT_THAT(Topic(ConfigurationRows(), L"Cylinders #"), IsEmpty());
    engine.value = Engine(66, 8, 1, 1, 1);
    const std::vector<Row> rows = ConfigurationRows();
    EXPECT_THAT(Topic(rows, L"Cylinders #"), IsEmpty());
    EXPECT_THAT(Topic(rows, L"Ignition type"), IsEmpty());
    EXPECT_THAT(Topic(rows, L"Injection type"), IsEmpty());
    EXPECT_EQ(rows.size(), 3u); // the load topic and the closing blank row
    EXPECT_TRUE(Messages().empty());

    engine.value = Engine(68, 8, 1, 1, 1);
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TRANSFER, {"TAB_CNFENG"});
    EXPECT_THAT(Topic(ConfigurationRows(), L"Cylinders #"), IsEmpty());
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Messages()[0], L"MACHINE\nAction canceled\nDll transfert error");
}

TEST_F(EtaTest, TheFlywheelTopicShowsTheWheelAndThePhases)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<size_t, uint16_t>> words;
        std::vector<Row> rows;
    };
    const Row sync{L"Minimum RPM for synchronization lost test", L"400"};
    const Row blank{L"", L""};
    const Row noPhase{L"Phase not used or not present", L""};
    const std::vector<Case> cases{
        {"60-2, no phase", {{1, 0x3C3A}}, {{L"Flywheel type", L"60-2 teeth"}, noPhase, sync, blank}},
        {"36-1-1, unphased mark with an auxiliary input",
         {{1, 0x2462}, {11, 0x0000}, {13, 3}, {14, 2}},
         {{L"Flywheel type", L"36-1-1 teeth"}, noPhase, sync, blank}},
        {"4+1, main phase of one tooth on bank 2 intake",
         {{1, 0x0405}, {11, 0x0204}, {13, 1}},
         {{L"Flywheel type", L"4+1 teeth"},
          {L"Engine phased on bank 2 intake camshaft", L"Mark on one missing tooth, 1 camshaft tooth"},
          sync,
          blank}},
        {"unknown mark type, auxiliary phases 1 and 3",
         {{1, 0x1818}, {11, 0xC106}, {13, 3}, {14, 0x104}, {16, 2}},
         {{L"Flywheel type", L"24 teeth all the same"},
          {L"Engine phased on bank 1 exhaust camshaft", L"Unknown type"},
          {L"Auxiliary phase 1 on bank 1 intake camshaft", L"4 camshaft teeth"},
          {L"Auxiliary phase 3 on bank 2 exhaust camshaft", L"2 camshaft teeth"},
          sync,
          blank}},
    };
    host::Object& flywheel = AddTable("TAB_CNFVLM", 1, {});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<size_t, uint16_t>> words = c.words;
        words.emplace_back(3, 400);
        flywheel.value = Words(34, words);
        EXPECT_EQ(Topic(ConfigurationRows(), L"Flywheel type"), c.rows);
    }
}

TEST_F(EtaTest, TheTopDeadCenterAdvanceIsTheTrimmedElementText)
{
    AddTable("TAB_CNFVLM", 1, Words(34, {{1, 0x3C3A}}));
    host::Object& advance = host.calibset.Add(host::Object::Of("AVANCE_RPMH_0", 2, int32_t{0}));
    advance.elementTexts[0] = "  12.5 \t";
    const std::vector<Row> rows = Topic(ConfigurationRows(), L"Flywheel type");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], (Row{L"Top Dead Center advance", L"12.5 \u00B0"}));

    host.faults.Fail(ACT_GET_ELEMENT_TEXT, HOST_ERR_DATA);
    EXPECT_EQ(Topic(ConfigurationRows(), L"Flywheel type").size(), 4u);
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nDll data error"));
}

TEST_F(EtaTest, SensorRowsShowEachSensorOfClass1AndTheUsedPhaseSensors)
{
    AddTable("TAB_CNFVLM", 1, Words(34, {{13, 1}, {15, 2}, {16, 1}}));
    AddTable("TAB_CNFSRNREG", 2, Words(4, {{1, 1}})).flags = 0;
    AddTable("TAB_CNFSRNPHA", 3, Words(4, {{1, 2}})).text = "Main phase sensor";
    AddTable("TAB_CNFSRNPHB", 4, Words(4, {{1, 1}})).text = "Phase sensor B";
    AddTable("TAB_CNFSRNPHC", 5, Words(4, {{1, 1}})).text = "Phase sensor C";
    AddTable("TAB_CNFSRNPHD", 6, Words(6, {{1, 1}})).text = "Phase sensor D";
    EXPECT_THAT(Topic(ConfigurationRows(), L"Main phase sensor"),
                ElementsAre(Row{L"Main phase sensor", L"Hall effect"}, Row{L"Phase sensor C", L"Inductive"},
                            Row{L"", L""}));
}

TEST_F(EtaTest, ASensorTitleThatCannotBeReadLeavesTheLabelEmpty)
{
    AddTable("TAB_CNFSRNREG", 2, Words(4, {{1, 1}}));
    host.faults.Malform(ACT_GET_VARIABLE_TEXT, host::Malformation::NoTerminator, {"TAB_CNFSRNREG"});
    const std::vector<Row> rows = ConfigurationRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (Row{L"", L"Inductive"}));
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nPelmora internal error"));
}

} // namespace
} // namespace etam47::test
