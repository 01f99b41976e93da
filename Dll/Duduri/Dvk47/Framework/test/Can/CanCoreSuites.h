#pragma once

// The suites of the auxiliary CAN design that hold on either bus: load, labels, check, repair,
// value synchronisation, change notifications, connection work and display texts. Each CAN
// module's test program includes this once and instantiates CanTest on its bus.

#include "CanFixture.h"

#include <map>

namespace cantest
{

TEST_P(CanTest, ConfigurationShapesDecideTheLoad)
{
    struct Case
    {
        const char* what;
        std::function<void(std::vector<uint32_t>&, std::map<std::string, int32_t>&)> change;
        bool loads;
    };
    const bool rme = bus.readsRme;
    const bool wide = bus.capabilityBits == 0xFF00;
    const std::vector<Case> cases{
        {"sound", [](auto&, auto&) {}, true},
        {"24 bytes, no pair", [](auto& w, auto&) { w.resize(6); }, false},
        {"36 bytes, odd word count", [](auto& w, auto&) { w.resize(8); }, false},
        {"capability mask 0", [](auto& w, auto&) { w[3] = 0; }, false},
        {"capability mask with 0x80", [](auto& w, auto&) { w[3] |= 0x80; }, false},
        {"mask type 0x1000", [](auto& w, auto&) { w[4] = 0x1000; }, false},
        {"capability mask 0x8400", [](auto& w, auto&) { w[3] = 0x8400; }, wide},
        {"VALUSER_LSTRME 0", [](auto&, auto& lists) { lists["VALUSER_LSTRME"] = 0; }, !rme},
        {"VALUSER_LSTINF 0", [](auto&, auto& lists) { lists["VALUSER_LSTINF"] = 0; }, false},
    };
    const auto lists = host.calibset.userValues;
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        std::vector<uint32_t> words = Configuration();
        auto values = lists;
        c.change(words, values);
        host.calibset.At("CNF_CAN").value = Sized32(words);
        host.calibset.userValues = values;
        Forget();
        Open(index++);
        EXPECT_EQ(host.log.Count(ACT_END_ACTION), c.loads ? 0u : 1u) << c.what;
        EXPECT_EQ(Boxes(),
                  c.loads ? std::vector<std::string>{} : std::vector<std::string>{"MACHINE\n" + Text(17014)})
            << c.what;
    }
    // A size word that disagrees with the length is a malformed reply: reported, then the major error.
    std::vector<uint32_t> words = Sized32(Configuration());
    words[0] += 4;
    host.calibset.At("CNF_CAN").value = words;
    host.calibset.userValues = lists;
    Forget();
    Open(index);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1], "MACHINE\n" + Text(17014));
}

TEST_P(CanTest, ReceptionLabelsComeFromTheNumberAfterTheFirstUnderscore)
{
    const std::vector<std::pair<std::string, std::string>> cases{{"CAN_0", "(" + bus.label + "1) "},
                                                                 {"CAN_1F", "(" + bus.label + "32) "},
                                                                 {"CAN_0A", "(" + bus.label + "11) "},
                                                                 {"CAN_0_1", ""},
                                                                 {"CANX", ""},
                                                                 {"CAN_G", ""}};
    uint32_t index = 10;
    for (const auto& [name, label] : cases)
    {
        Object& rx = *host.calibset.FindById(static_cast<int32_t>(kRx0));
        rx.name = name;
        rx.textsAll = {"first", "second"};
        Forget();
        Open(index++);
        if (label.empty())
        {
            EXPECT_EQ(Boxes(), std::vector<std::string>{"MACHINE\n" + Text(17014)}) << name;
            EXPECT_EQ(rx.textsAll, (std::vector<std::string>{"first", "second"})) << name;
            continue;
        }
        EXPECT_TRUE(Boxes().empty()) << name;
        EXPECT_EQ(rx.textsAll, (std::vector<std::string>{label, label})) << name;
    }
}

TEST_P(CanTest, FrameTableCheckListsTheFaultsFrameByFrame)
{
    const uint16_t ostrik = kOstrik;
    // A table holding two reception frames whose list has room for `listed` of them.
    const auto receptions = [ostrik](uint16_t w, std::vector<uint32_t> listed, size_t frames)
    {
        std::vector<uint16_t> words{0, 0, w};
        for (const uint32_t id : listed)
            words.insert(words.end(), {static_cast<uint16_t>(id), static_cast<uint16_t>(id >> 16)});
        words.push_back(ostrik);
        for (size_t f = 0; f < frames; ++f)
            words.insert(words.end(), {0, static_cast<uint16_t>(0x200 + f), 0, 0});
        return Sized16(words);
    };
    struct Case
    {
        const char* what;
        std::vector<uint16_t> table;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"nothing activated", FrameTable(0, {}), {}},
        {"sound", SoundTable(), {}},
        {"mask type the ECU does not declare", FrameTable(kOstrik, {}, 0x2000), {"#18008", ""}},
        {"two reception frames, one listed", receptions(1, {0x200}, 2), {"Frame 2", "#18010", ""}},
        {"one reception frame, two listed", receptions(2, {0x200, 0x201}, 1), {"#18009", ""}},
        {"emission period 5 and a kind 4",
         FrameTable(kOstrik, {{5, EMISSION | 0x100, {{0x00040001}}}}),
         {"Frame 1", "#18002", "#18005", ""}},
        {"reception period 0", FrameTable(kOstrik, {{0, 0x200, {}}}), {}},
        {"reception period 9", FrameTable(kOstrik, {{9, 0x200, {}}}), {"Frame 1", "#18002", ""}},
        {"11-bit identifier 0x006",
         FrameTable(kOstrik, {{10, EMISSION | 0x006, {}}}),
         {"Frame 1", "#18003", ""}},
        {"11-bit identifier 0x800",
         FrameTable(kOstrik, {{10, EMISSION | 0x800, {}}}),
         {"Frame 1", "#18003", ""}},
        {"29-bit identifier 0x20000000",
         FrameTable(kOstrik, {{10, EMISSION | LONG_ID | 0x20000000, {}}}),
         {"Frame 1", "#18003", ""}},
        {"29-bit identifier 0x1FFFFFFF",
         FrameTable(kOstrik, {{10, EMISSION | LONG_ID | 0x1FFFFFFF, {}}}),
         {}},
        {"LSB on byte 8, the next slot unexamined",
         FrameTable(kOstrik, {{10, EMISSION | 0x100, {{0, 0, 0x0108}, {0x00040001}}}}),
         {"Frame 1", "#18007", ""}},
        {"emission variable outside the lists",
         FrameTable(kOstrik, {{10, EMISSION | 0x100, {{(kRx0 & 0xFFFF) | 0x00010000}}}}),
         {"Frame 1", "#18004", ""}},
        {"reception variable not configured",
         FrameTable(kOstrik, {{10, 0x200, {{kRpm}}}}),
         {"Frame 1", "#18004", ""}},
        {"three frames for two", FrameTable(kOstrik, {{}, {}, {}}), {"Frame 3", "#18006", ""}},
        {"two bus types", FrameTable(kOstrik | k1M, {}), {"#18001", ""}},
        {"bus type outside the capability", FrameTable(0x800, {}), {"#18000", ""}},
        {"no W word", Sized16({0, 0}), {"#18000", ""}},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetTable(c.table);
        Open(index);
        EXPECT_EQ(Rows(), Expand(c.rows, [this](uint32_t id) { return Text(id); })) << c.what;
        EXPECT_EQ(Saves(index), c.rows.empty()) << c.what;
        EXPECT_EQ(host.calibset.At("TAB_CANFRM").errorMark, !c.rows.empty()) << c.what;
        can->Close(index++, "CNF_CAN");
    }
}

TEST_P(CanTest, ActiveFlagsFollowTheReceptionVariablesInUse)
{
    Open();
    EXPECT_TRUE(host.calibset.At("CAN_0").active);
    EXPECT_TRUE(host.calibset.At("CAN_INIT_0").active);
    EXPECT_FALSE(host.calibset.At("CAN_1").active);
    EXPECT_FALSE(host.calibset.At("CAN_INIT_1").active);
    // A table in error uses none.
    host.ChangeObject(9, "TAB_CANFRM", FrameTable(kOstrik, {{5, 0x200, {{kRx0}}}}));
    EXPECT_FALSE(host.calibset.At("CAN_0").active);
    EXPECT_FALSE(host.calibset.At("CAN_INIT_0").active);
}

TEST_P(CanTest, OfflineChangesAreRepairedOrCancelled)
{
    Open(3);
    ASSERT_TRUE(Rows().empty());
    // Still sound in structure: kept, its content fault noted in general.
    const std::vector<uint16_t> unknown = FrameTable(kOstrik, {{100, 0x200, {{kRpm}}}});
    host.ChangeObject(3, "TAB_CANFRM", unknown);
    const auto text = [this](uint32_t id) { return Text(id); };
    EXPECT_EQ(Rows(), Expand({"#17402", ""}, text));
    EXPECT_FALSE(Saves(3));
    EXPECT_EQ(Writes("TAB_CANFRM"), 0u);
    // A broken directory: the table is replaced by the empty configuration.
    std::vector<uint16_t> broken = SoundTable();
    broken[2] += 1;
    Forget();
    host.ChangeObject(3, "TAB_CANFRM", broken);
    EXPECT_EQ(Table(), (std::vector<uint16_t>{10, 0, 0, 0, 0}));
    EXPECT_EQ(Rows(), Expand({"#17403", ""}, text));
    // Its echo is swallowed: the written table is not read again.
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB_CANFRM").size(), 1u);
    EXPECT_TRUE(Saves(3));
    // A machine's table is never repaired.
    Open(9);
    host.ChangeObject(9, "TAB_CANFRM", broken);
    EXPECT_EQ(Table(), broken);
    EXPECT_FALSE(Saves(9));
}

TEST_P(CanTest, ReceptionValuesFollowTheTableOrRewriteIt)
{
    // A table of the pairs' length wins: only the variable that differs is written.
    host.calibset.At("TAB_CANVAL").value = Sized16({100, 250});
    Open(3);
    EXPECT_EQ(Writes("CAN_INIT_0"), 0u);
    EXPECT_EQ(Writes("CAN_INIT_1"), 1u);
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("CAN_INIT_1").value), 250);
    // A change of the table is followed at once.
    host.ChangeObject(3, "TAB_CANVAL", Sized16({111, 250}));
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("CAN_INIT_0").value), 111);

    // A table of another length is rewritten from the variables: marked offline, sent online.
    for (const uint32_t index : {4u, 9u})
    {
        host.calibset.At("TAB_CANVAL").value = Sized16({7});
        host.calibset.At("TAB_CANVAL").errorMark = false;
        Forget();
        Open(index);
        EXPECT_EQ(std::get<std::vector<uint16_t>>(host.calibset.At("TAB_CANVAL").value),
                  (std::vector<uint16_t>{6, 111, 250}));
        EXPECT_EQ(host.calibset.At("TAB_CANVAL").errorMark, index < 8) << index;
        EXPECT_EQ(host.log.Of(ACT_TRANSMIT, "TAB_CANVAL").size(), index < 8 ? 0u : 1u) << index;
        // The echo is swallowed.
        EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB_CANVAL").size(), 1u) << index;
    }
}

TEST_P(CanTest, TableNotificationsWhileNotValidAreCheckedWhateverTheChangedFlag)
{
    SetTable(FrameTable(kOstrik, {{5, EMISSION | 0x100, {}}}));
    Open();
    Forget();
    Call("VAL", 9, "TAB_CANFRM");
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB_CANFRM").size(), 1u);
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK, "TAB_CANFRM").size(), 1u);
    // Once valid, an unchanged table is left alone.
    host.ChangeObject(9, "TAB_CANFRM", SoundTable());
    ASSERT_TRUE(Saves());
    host.calibset.At("TAB_CANFRM").changed = false;
    Forget();
    Call("VAL", 9, "TAB_CANFRM");
    EXPECT_EQ(host.log.Count(ACT_READ_VALUE), 0u);
}

TEST_P(CanTest, ConnectionSendsTheUsedReceptionVariablesOnceValid)
{
    host.calibset.At("CAN_0").syncA = 0;
    host.calibset.At("CAN_0").syncB = 0;
    host.calibset.At("CAN_1").syncA = 0;
    host.calibset.At("CAN_1").syncB = 0;
    Open(3);
    host.SetConnection(3, 1);
    EXPECT_TRUE(host.Transmissions().empty());

    SetTable(FrameTable(kOstrik, {{5, EMISSION | 0x100, {}}, {100, 0x200, {{kRx0}}}}));
    Open(9);
    host.SetConnection(9, 1);
    EXPECT_TRUE(host.Transmissions().empty());
    host.ChangeObject(9, "TAB_CANFRM", SoundTable());
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, "CAN_0");
    EXPECT_EQ(host.Transmissions()[0].mode, 3);

    // The disconnection sends the value table when both its sync flags are set.
    host.SetConnection(9, -1);
    ASSERT_EQ(host.Transmissions().size(), 2u);
    EXPECT_EQ(host.Transmissions()[1].name, "TAB_CANVAL");
    EXPECT_EQ(host.Transmissions()[1].mode, 1);
}

TEST_P(CanTest, DisplayTextsAreDecimalForReceptionVariables)
{
    Object& map = host.calibset.Add(Object::Of("MAP_CAN", 0x00500001, Sized16({0})));
    map.kind = Kind::Map;
    map.mapInputs = static_cast<int32_t>(0xFFFF0001u);
    map.axis1 = static_cast<int32_t>(kRx0);
    Open();
    struct Case
    {
        uint32_t index;
        uint32_t item;
        int32_t value;
        int32_t flag;
        const char* text;
    };
    const std::vector<Case> cases{
        {9, kRx0, 0x8005, 1, "      +5"},  {9, kRx0, 0x8005, 0, "   32773"},
        {9, kRx0, 0x7FFF, 1, "      -1"},  {9, kRpm, 0x1A, 0, "  0x001A"},
        {9, 0x00500001, 7, 0, "       7"}, {9, 0x00999999, 0x1A, 1, "  0x001A"},
        {2000, kRx0, 0x1A, 0, "        "}, {5, kRx0, 0x1A, 0, "        "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(can->Display(bus.display, c.index, c.item, c.value, c.flag), c.text)
            << c.index << " " << std::hex << c.item;
}

TEST_P(CanTest, SettingWaitsForTheConfigurationFromTheMachine)
{
    host.calibset.At("TAB_CANFRM").flags = 0;
    Open();
    Forget();
    Call("DEB", 9, "ACT_CAN");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MACHINE\n" + Text(17401)});
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_CAN"});
}

} // namespace cantest
