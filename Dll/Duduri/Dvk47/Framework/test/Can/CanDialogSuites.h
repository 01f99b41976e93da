#pragma once

// The suites of the two setting dialogs of the auxiliary CAN design, on either bus: the frame
// editor of a user with full rights and the restricted bus-type dialog. Each CAN module's test
// program includes this once beside CanCoreSuites.h.

#include "CanFixture.h"

#include "Framework/Can/CanBusTypeDialog.h"
#include "Framework/Can/CanEditorDialog.h"
#include "Framework/Can/CanTexts.h"

#include <plat/TabControl.h>

namespace cantest
{

using CanDialogTest = CanTest;

TEST_P(CanDialogTest, EditorOnAnUnknownFormatStartsEmpty)
{
    SetTable(FrameTable(kOstrik, {{10, EMISSION | 0x100, {}}}, 0x2000));
    Open();
    Forget();
    Setting(
        [](plat::DialogDriver& d)
        {
            EXPECT_EQ(Selected(d, IDC_CAN_BUS_TYPE), L"Not activated");
            EXPECT_EQ(d.Control<plat::TabControl>(IDC_CAN_FRAMES)->GetItemCount(), 0);
            EXPECT_FALSE(d.Control<plat::Window>(IDC_CAN_FRAME_COUNT)->IsShown());
            EXPECT_FALSE(d.Control<plat::Window>(IDC_CAN_ID)->IsShown());
        });
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(17400) + " MACHINE\n" + Text(17403)});
}

TEST_P(CanDialogTest, EditorDropsAnEmissionVariableOutsideTheLists)
{
    host.calibset.At("WATER_TEMP").categoryMask = 0x100;
    SetTable(FrameTable(kOstrik, {{10, EMISSION | 0x100, {{kWater, 0, 0x0100}}}}));
    Open();
    Forget();
    Setting(
        [](plat::DialogDriver& d)
        {
            EXPECT_EQ(Selected(d, IDC_CAN_VARIABLE), L"FIXED VALUE");
            EXPECT_EQ(TextOf(d, IDC_CAN_VALUE), L"0");
            EXPECT_TRUE(d.Control<plat::Window>(IDC_CAN_VALUE)->IsShown());
            // The candidates are the lists' scalars, by their titles.
            EXPECT_EQ(Combo(d, IDC_CAN_VARIABLE).GetCount(), 4);
        });
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(17400) + " MACHINE\n" + Text(17402)});
}

TEST_P(CanDialogTest, FrameCountAboveTheMaximumIsRefused)
{
    Open();
    Forget();
    Setting(
        [](plat::DialogDriver& d)
        {
            ASSERT_EQ(Combo(d, IDC_CAN_FRAME_COUNT).GetCount(), 3);
            d.PickComboEntry(IDC_CAN_FRAME_COUNT, 1);
            EXPECT_EQ(d.Control<plat::TabControl>(IDC_CAN_FRAMES)->GetItemCount(), 1);
            // The maximum is 2; the combo offers up to the present count when it is larger.
            d.PickComboEntry(IDC_CAN_FRAME_COUNT, 2);
            EXPECT_EQ(Combo(d, IDC_CAN_FRAME_COUNT).GetCurSel(), 2);
        });
    // Three for two: the frames as they were.
    host.ChangeObject(9, "TAB_CANFRM", FrameTable(kOstrik, {{}, {}, {}}));
    Forget();
    Setting(
        [](plat::DialogDriver& d)
        {
            ASSERT_EQ(Combo(d, IDC_CAN_FRAME_COUNT).GetCount(), 4);
            d.PickComboEntry(IDC_CAN_FRAME_COUNT, 3);
            EXPECT_EQ(Combo(d, IDC_CAN_FRAME_COUNT).GetCurSel(), 3);
            d.PickComboEntry(IDC_CAN_FRAME_COUNT, 2);
            EXPECT_EQ(d.Control<plat::TabControl>(IDC_CAN_FRAMES)->GetItemCount(), 2);
        });
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(bus.tooManyFramesText)});
}

TEST_P(CanDialogTest, ValidateFrameRefusesWhatTheCheckWouldRefuse)
{
    struct Case
    {
        const char* what;
        Frame frame;
        std::wstring id;
        std::wstring period;
        uint32_t refusal; // 0: valid, written
    };
    const std::vector<Case> cases{
        {"emission period 5", {}, L"100", L"5", 18306},
        {"emission period 65535", {}, L"100", L"65535", 0},
        {"emission period in hexadecimal", {}, L"100", L"0x20", 0},
        {"reception period 0", {0, 0x200}, L"200", L"0", 0},
        {"reception period 9", {0, 0x200}, L"200", L"9", 18307},
        {"reception period negative", {0, 0x200}, L"200", L"-5", 18307},
        {"11-bit 7FF", {}, L"7FF", L"10", 0},
        {"11-bit 800", {}, L"800", L"10", 18301},
        {"29-bit 1FFFFFFF", {10, EMISSION | LONG_ID | 0x100}, L"1FFFFFFF", L"10", 0},
        {"29-bit 20000000", {10, EMISSION | LONG_ID | 0x100}, L"20000000", L"10", 18302},
        {"two emission LSBs on byte 1",
         {10, EMISSION | 0x100, {{0, 1, 0x0100}, {0, 2, 0x0200}}},
         L"100",
         L"10",
         18303},
        {"two reception LSBs on byte 1", {0, 0x200, {{0, 0, 0x0100}, {0, 0, 0x0200}}}, L"200", L"0", 0},
        {"emission slot on no byte", {10, EMISSION | 0x100, {{0, 1, 0xFFFF}}}, L"100", L"10", 18304},
        {"reception slot on no byte", {0, 0x200, {{0, 0, 0xFFFF}}}, L"200", L"0", 18304},
    };
    Open();
    for (const Case& c : cases)
    {
        host.ChangeObject(9, "TAB_CANFRM", FrameTable(kOstrik, {c.frame}));
        Forget();
        bool closed = false;
        Setting(
            [&](plat::DialogDriver& d)
            {
                d.Type(IDC_CAN_ID, c.id);
                d.Type(IDC_CAN_PERIOD, c.period);
                d.PressOk();
                closed = !d.Open();
            });
        EXPECT_EQ(closed, c.refusal == 0) << c.what;
        EXPECT_EQ(Boxes(), c.refusal ? std::vector<std::string>{Text(c.refusal)} : std::vector<std::string>{})
            << c.what;
    }
}

TEST_P(CanDialogTest, OstrikTypeKeepsOffItsReservedEmissionIdentifiers)
{
    struct Case
    {
        Frame frame;
        bool refused;
    };
    const std::vector<Case> cases{
        {{10, EMISSION | 0x301}, true},
        {{10, EMISSION | 0x302}, true},
        {{0, 0x301}, false},
        {{10, EMISSION | LONG_ID | 0x301}, false},
    };
    Open();
    for (const Case& c : cases)
    {
        // Written while the last check is not valid, so that every OK that passes writes.
        host.ChangeObject(9, "TAB_CANFRM", FrameTable(kOstrik, {c.frame, {5, EMISSION | 0x100}}));
        Forget();
        Setting(
            [](plat::DialogDriver& d)
            {
                ASSERT_EQ(Selected(d, IDC_CAN_BUS_TYPE), L"Ostrik type");
                d.PressOk();
            });
        EXPECT_EQ(Writes("TAB_CANFRM"), c.refused ? 0u : 1u) << std::hex << c.frame.id;
        EXPECT_EQ(Boxes(), c.refused ? std::vector<std::string>{Text(18308)} : std::vector<std::string>{})
            << std::hex << c.frame.id;
    }
}

TEST_P(CanDialogTest, DirectionChangeWipesTheSlots)
{
    SetTable(FrameTable(kOstrik, {{100, 0x200, {{kRx0, 5, 0x0100}, {}, {}}}}));
    Open();
    Setting(
        [](plat::DialogDriver& d)
        {
            ASSERT_EQ(Selected(d, IDC_CAN_SLOT_COUNT), L"03");
            d.Type(IDC_CAN_ID, L"123");
            d.Click(IDC_CAN_EMISSION);
            EXPECT_EQ(Selected(d, IDC_CAN_SLOT_COUNT), L"00");
            EXPECT_EQ(d.Control<plat::TabControl>(IDC_CAN_SLOTS)->GetItemCount(), 0);
            EXPECT_EQ(TextOf(d, IDC_CAN_PERIOD), L"10");
            EXPECT_EQ(TextOf(d, IDC_CAN_ID), L"123");
            d.PressOk();
        });
    const std::vector<uint16_t> written = Table();
    EXPECT_EQ(written, FrameTable(kOstrik, {{10, EMISSION | 0x123, {}}}));
}

TEST_P(CanDialogTest, PositionCombosPlaceTheSlotsBytes)
{
    SetTable(FrameTable(kOstrik, {{10, EMISSION | 0x100, {{0, 9, 0x0100}}}}));
    Open();
    Setting(
        [](plat::DialogDriver& d)
        {
            EXPECT_EQ(Selected(d, IDC_CAN_LSB), L"01");
            EXPECT_EQ(Selected(d, IDC_CAN_MSB), L"02");
            d.PickComboEntry(IDC_CAN_LSB, 0);
            d.PickComboEntry(IDC_CAN_MSB, 0);
            EXPECT_EQ(Selected(d, IDC_CAN_MSB), L"NOT USED");
            d.PressOk();
            ASSERT_TRUE(d.Open());
            d.PickComboEntry(IDC_CAN_LSB, 4);
            d.PickComboEntry(IDC_CAN_MSB, 3);
            d.PressOk();
        });
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(18304)});
    EXPECT_EQ(Table(), FrameTable(kOstrik, {{10, EMISSION | 0x100, {{0, 9, 0x0203}}}}));
}

TEST_P(CanDialogTest, InsertedSlotTakesTheBytesOfItsPlace)
{
    SetTable(FrameTable(kOstrik, {{0, 0x200, {{0, 0, 0x0100}, {0, 0, 0x0302}, {0, 0, 0x0504}}}}));
    Open();
    host.user.QueueMenuPick(IDS_CAN_INSERT_DATA_BEFORE);
    Setting(
        [](plat::DialogDriver& d)
        {
            d.RightClickTab(IDC_CAN_SLOTS, 1);
            EXPECT_EQ(d.Control<plat::TabControl>(IDC_CAN_SLOTS)->GetCurSel(), 1);
            d.PressOk();
        });
    EXPECT_EQ(
        Table(),
        FrameTable(kOstrik, {{0, 0x200, {{0, 0, 0x0100}, {0, 0, 0x0302}, {0, 0, 0x0504}, {0, 0, 0x0706}}}}));
    ASSERT_EQ(host.user.menus.size(), 1u);
    EXPECT_EQ(host.user.menus[0].entries.size(), 3u);
}

TEST_P(CanDialogTest, RestrictedDialogOpensOnlyOnSpecialTypesWithoutVariables)
{
    host.calibset.Doc(9).accessLevel = 5;
    // One emission frame of constants on the Ostrik type: the choice is open.
    const std::vector<uint16_t> constants = FrameTable(kOstrik, {{10, EMISSION | 0x100, {{0, 7, 0x0100}}}});
    SetTable(constants);
    Open();
    Setting(
        [](plat::DialogDriver& d)
        {
            EXPECT_TRUE(Combo(d, IDC_CAN_TYPE).IsWindowEnabled());
            EXPECT_EQ(Selected(d, IDC_CAN_TYPE), L"Ostrik type");
            d.PickComboEntry(IDC_CAN_TYPE, 0);
            d.PressOk();
        });
    std::vector<uint16_t> expected = constants;
    expected[4] = 0;
    EXPECT_EQ(Table(), expected);

    // A reception frame, or a speed type: one empty entry, disabled; OK writes nothing.
    for (const std::vector<uint16_t>& closed : {SoundTable(), FrameTable(k500K, {})})
    {
        host.ChangeObject(9, "TAB_CANFRM", closed);
        Forget();
        Setting(
            [](plat::DialogDriver& d)
            {
                ASSERT_EQ(Combo(d, IDC_CAN_TYPE).GetCount(), 1);
                EXPECT_EQ(Selected(d, IDC_CAN_TYPE), L"");
                EXPECT_FALSE(Combo(d, IDC_CAN_TYPE).IsWindowEnabled());
                EXPECT_EQ(TextOf(d, IDC_CAN_TYPE_NOTE).substr(0, 10), L"Your acces");
                d.PressOk();
            });
        EXPECT_EQ(Writes("TAB_CANFRM"), 0u);
    }
}

TEST_P(CanDialogTest, RestrictedDialogOffersTheSpecialTypesTheEcuAccepts)
{
    host.calibset.Doc(9).accessLevel = 5;
    std::vector<uint32_t> config = Configuration();
    config[3] = k1M | 0x800;
    host.calibset.At("CNF_CAN").value = Sized32(config);
    SetTable(FrameTable(0, {}));
    Open();
    Setting([](plat::DialogDriver& d) { EXPECT_EQ(Combo(d, IDC_CAN_TYPE).GetCount(), 1); });

    // A table in error is replaced by the empty configuration with the type chosen.
    config[3] = kOstrik | k1M;
    host.calibset.At("CNF_CAN").value = Sized32(config);
    can->Close(9, "CNF_CAN");
    SetTable(FrameTable(kOstrik, {{5, EMISSION | 0x100}}));
    Open();
    Forget();
    Setting(
        [](plat::DialogDriver& d)
        {
            ASSERT_EQ(Combo(d, IDC_CAN_TYPE).GetCount(), 2);
            EXPECT_EQ(Selected(d, IDC_CAN_TYPE), L"Not activated");
            d.PressOk();
        });
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(17400) + " MACHINE\n" + Text(17403)});
    EXPECT_EQ(Table(), (std::vector<uint16_t>{10, 0, 0, 0, 0}));
}

TEST_P(CanDialogTest, HelpFollowsTheControlAndTheDirection)
{
    SetTable(FrameTable(kOstrik, {{10, EMISSION | 0x100, {{0, 1, 0x0100}}}, {0, 0x200}}));
    Open();
    Setting(
        [](plat::DialogDriver& d)
        {
            for (const int id : {IDC_CAN_BUS_LABEL, IDC_CAN_PERIOD, IDC_CAN_MSB_LABEL, IDC_CAN_NOTE})
                d.AskHelp(id);
            d.SelectTab(IDC_CAN_FRAMES, 1);
            d.AskHelp(IDC_CAN_PERIOD_LABEL);
        });
    host.calibset.Doc(9).accessLevel = 5;
    Setting(
        [](plat::DialogDriver& d)
        {
            // The combo is disabled: its label asks.
            d.AskHelp(IDC_CAN_TYPE_LABEL);
            d.AskHelp(IDC_CAN_TYPE_NOTE);
        });
    std::vector<std::string> texts;
    for (const plat::HelpPopupRequest& popup : host.user.helpPopups)
        texts.push_back(plat::WideToAnsi(popup.text));
    EXPECT_EQ(texts,
              (std::vector<std::string>{Text(19000), Text(19005), Text(19011), Text(19006), Text(19013)}));
}

TEST_P(CanDialogTest, OkWithoutChangeRewritesOnlyATableInError)
{
    // The editor validates the frame it shows: a fault of another frame comes back unchanged.
    const std::vector<uint16_t> faulty = FrameTable(kOstrik, {{10, EMISSION | 0x100}, {5, EMISSION | 0x101}});
    SetTable(faulty);
    Open();
    Setting([](plat::DialogDriver& d) { d.PressOk(); });
    ASSERT_EQ(Writes("TAB_CANFRM"), 1u);
    EXPECT_EQ(Table(), faulty);
    // Its notification checks it again, with the reporting check.
    EXPECT_EQ(Rows(), Expand({"Frame 2", "#18002", ""}, [this](uint32_t id) { return Text(id); }));

    host.ChangeObject(9, "TAB_CANFRM", SoundTable());
    Forget();
    Setting([](plat::DialogDriver& d) { d.PressOk(); });
    EXPECT_EQ(Writes("TAB_CANFRM"), 0u);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_CAN"});
}

} // namespace cantest
