// The setting dialog through DEBSETGEA with a scripted user: the repair of the copy, the gears
// page and the gear recording stepped by the host's clock, as the written table shows them.

#include "SettingFixture.h"

#include <plat/PropertySheet.h>
#include <plat/TabControl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace geatest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(GeaSetting, TheCopyIsRepairedBeforeThePagesOpen)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> table;
        uint16_t gearChannel;
        std::vector<uint16_t> gears;
        int32_t accessLevel = 4;
    };
    std::vector<uint16_t> sevenGears;
    for (uint16_t k = 0; k < 7; ++k)
        sevenGears.insert(sevenGears.end(),
                          {static_cast<uint16_t>(100 * k), static_cast<uint16_t>(100 * k + 50),
                           static_cast<uint16_t>(0x8000 + k)});
    std::vector<uint16_t> sixGears(sevenGears.begin(), sevenGears.end() - 3);
    const std::vector<Case> cases{
        {"unknown layout", Sized16({1, 2, 3}), kAnalogChannel, {0, 0, 0x8000}},
        {"more gears than the ECU's", Sized16(WithGears(sevenGears)), kAnalogChannel, sixGears},
        {"name below REVERSE",
         Sized16(WithGears({0, 500, 0x7000, 600, 1400, 0x8001})),
         kAnalogChannel,
         {0, 500, 0x8000, 600, 1400, 0x8001}},
        {"reversed window", Sized16(WithGears({4000, 3000, 0x8000})), kAnalogChannel, {3000, 3000, 0x8000}},
        {"reversed window, restricted sheet",
         Sized16(WithGears({4000, 3000, 0x8000})),
         kAnalogChannel,
         {3000, 3000, 0x8000},
         6},
        {"short copy of an unreceived configuration", Sized16({8, 16, 18}), 0xFFFF, {0, 0, 0x8000}},
    };
    for (const Case& c : cases)
    {
        host.calibset.At(kTable).value = c.table;
        SetInputs(c.gearChannel, kAnalogChannel);
        host.calibset.Doc(9).accessLevel = c.accessLevel;
        Open();
        Edit({}, c.accessLevel > 5 ? IDD_CLI_GEARS : IDD_GEARS);
        const std::vector<uint16_t> written = Table();
        EXPECT_EQ(Gears(written), c.gears) << c.what;
        EXPECT_EQ(written[0], 2 * written.size()) << c.what;
        EXPECT_EQ(Writes(), 1u) << c.what;
        gea->Call("RSTSETGEA", 9, "ACT_GEA");
        gea->Close(9, "CNF_GEA");
        Forget();
    }
}

TEST_F(GeaSetting, TheDefaultTableTakesTheSwitchItsInputSuits)
{
    host.calibset.At(kTable).value = Sized16({1, 2, 3});
    Open();
    Edit();
    std::vector<uint16_t> expected{72, 8,     16,    18,    20,   22,     24, 26, 28,
                                   30, 10000, 60000, 60000, 1000, 0x0002, 0,  0};
    for (int pair = 0; pair < 8; ++pair)
        expected.insert(expected.end(), {0, 0xFFFF});
    expected.insert(expected.end(), {0, 0, 0x8000});
    EXPECT_EQ(Table(), expected);
}

TEST_F(GeaSetting, OkWithoutChangeWritesNothing)
{
    Open();
    Edit();
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_GEA"));
}

TEST_F(GeaSetting, AShiftValueBeyondItsLimitKeepsTheDialogOpenOnItsPage)
{
    Open();
    bool stayed = false;
    Answer(
        [&](plat::DialogDriver& setting)
        {
            auto* shift = dynamic_cast<plat::PropertyPage*>(plat::FindOpenDialog(IDD_SHIFT));
            ASSERT_NE(shift, nullptr);
            plat::DialogDriver(*shift->Sheet()).SelectTab(plat::PropertySheet::kTabControlId, 1);
            plat::DialogDriver page(*shift);
            page.Type(IDC_SHIFT_BLANKING, L"10001");
            setting.Click(plat::IDOK);
            stayed = setting.Alive() && setting.Open() && shift->Sheet()->GetActiveIndex() == 1;
        },
        plat::IDCANCEL);
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_TRUE(stayed);
    EXPECT_THAT(Boxes(), ElementsAre("Minimum blanking time out of limits"));
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(GeaSetting, ShiftValuesAtTheirLimitsAreWritten)
{
    Open();
    Answer(
        [&](plat::DialogDriver& setting)
        {
            auto* shift = dynamic_cast<plat::PropertyPage*>(plat::FindOpenDialog(IDD_SHIFT));
            ASSERT_NE(shift, nullptr);
            plat::DialogDriver(*shift->Sheet()).SelectTab(plat::PropertySheet::kTabControlId, 1);
            plat::DialogDriver page(*shift);
            page.Type(IDC_SHIFT_BLANKING, L"10000");
            page.Type(IDC_SHIFT_UP_RPM, L"60000");
            setting.Click(plat::IDOK);
        },
        0);
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(Table()[10], 10000);
    EXPECT_EQ(Table()[12], 60000);
}

TEST_F(GeaSetting, OkTrimsTheInterventionsTheSwitchAndCommandsRuleOut)
{
    host.calibset.At("TAB_CNFCMD").value = Sized16({0x3001, 0x10, 0});
    std::vector<uint16_t> body = WithGears({0, 500, 0x8000});
    body[13] = 0x3C02;
    SetTable(body);
    Open();
    bool throttleOffered = true, downshiftCutOffered = false;
    Edit(
        [&](plat::DialogDriver& page)
        {
            throttleOffered =
                page.Control<plat::Window>(IDC_DOWNSHIFT_THROTTLE_MODIFICATION)->IsWindowEnabled();
            downshiftCutOffered = page.Control<plat::Window>(IDC_DOWNSHIFT_IGNITION_CUT)->IsWindowEnabled();
        },
        IDD_DOWNSHIFT);
    EXPECT_FALSE(throttleOffered);
    EXPECT_TRUE(downshiftCutOffered);
    EXPECT_EQ(Table()[14], 0x2C02);
}

TEST_F(GeaSetting, TheGearCountShrinksToTheShownGearAndGrowsWithTheFullRange)
{
    std::vector<uint16_t> sixGears;
    for (uint16_t k = 0; k < 6; ++k)
        sixGears.insert(sixGears.end(), {static_cast<uint16_t>(500 * k), static_cast<uint16_t>(500 * k + 100),
                                         static_cast<uint16_t>(0x8000 + k)});
    SetTable(WithGears(sixGears));
    Open();
    int shownTab = -1;
    std::wstring lastTab;
    Edit(
        [&](plat::DialogDriver& page)
        {
            page.SelectTab(IDC_GEAR_TABS, 5);
            page.PickComboText(IDC_GEAR_COUNT, L"04");
            shownTab = page.Control<plat::TabControl>(IDC_GEAR_TABS)->GetCurSel();
            page.PickComboText(IDC_GEAR_COUNT, L"05");
            lastTab = page.Control<plat::TabControl>(IDC_GEAR_TABS)->GetItemText(4);
        });
    EXPECT_EQ(shownTab, 3);
    EXPECT_EQ(lastTab, L"Gear 4");
    std::vector<uint16_t> expected(sixGears.begin(), sixGears.begin() + 12);
    expected.insert(expected.end(), {0, 5000, 0x8004});
    EXPECT_EQ(Gears(Table()), expected);
}

TEST_F(GeaSetting, AnAbsurdGearCountOffersNoMoreGearsThanATableHolds)
{
    std::vector<uint32_t> descriptor = DescriptorBody();
    descriptor[12] = 0xFFFFFFFF;
    SetDescriptor(descriptor);
    Open();
    int counts = 0;
    std::wstring lastName;
    Edit(
        [&](plat::DialogDriver& page)
        {
            counts = page.Control<plat::ComboBox>(IDC_GEAR_COUNT)->GetCount();
            auto* names = page.Control<plat::ComboBox>(IDC_GEAR_NAME);
            lastName = names->GetLBText(names->GetCount() - 1);
        });
    EXPECT_EQ(counts, 10911);
    EXPECT_EQ(lastName, L"10911");
}

TEST_F(GeaSetting, AReversedWindowKeepsItsGear)
{
    Open();
    int shownTab = -1;
    Edit(
        [&](plat::DialogDriver& page)
        {
            page.MoveTrackbar(IDC_GEAR_MIN_TRACK, 600);
            page.SelectTab(IDC_GEAR_TABS, 1);
            shownTab = page.Control<plat::TabControl>(IDC_GEAR_TABS)->GetCurSel();
            page.MoveTrackbar(IDC_GEAR_MIN_TRACK, 100);
        });
    EXPECT_EQ(shownTab, 0);
    EXPECT_THAT(Boxes(), ElementsAre("Minimum gear position value higher than the maximum one"));
    EXPECT_EQ(Gears(Table())[0], 100);
}

TEST_F(GeaSetting, RecordedGearsGetWindowsReachingTowardsTheirNeighbours)
{
    SetTable(WithGears({0, 0, 0x8001, 0, 0, 0x8002, 0, 0, 0x8003}));
    Open();
    Record(
        [&](plat::DialogDriver& record)
        {
            host.Tick(9, 1000);
            RecordGear(record, 1000);
            RecordGear(record, 2000);
            RecordGear(record, 3000);
        });
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_EQ(Gears(Table()),
              (std::vector<uint16_t>{600, 1400, 0x8001, 1600, 2400, 0x8002, 2600, 3400, 0x8003}));
}

TEST_F(GeaSetting, ASingleGearReachesTowardsTheRangesEnds)
{
    SetTable(WithGears({0, 0, 0x8000}));
    Open();
    Record([&](plat::DialogDriver& record) { RecordGear(record, 2500); });
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_EQ(Gears(Table()), (std::vector<uint16_t>{1500, 3500, 0x8000}));
}

TEST_F(GeaSetting, AValueAboveFiveVoltsEndsTheRecordingAndChangesNoWindow)
{
    Open();
    Record([&](plat::DialogDriver& record) { RecordGear(record, 6000); });
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_THAT(Boxes(), ElementsAre("Gearbox potentiometer value reading error\nThe value is higher than 5 "
                                     "volts\nAction canceled"));
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(GeaSetting, ADisconnectionClosesTheRecordingAndLeavesTheSetting)
{
    Open();
    bool settingOpen = false;
    Record(
        [&](plat::DialogDriver& record)
        {
            RecordGear(record, 1000);
            host.SetConnection(9, -1);
            settingOpen = plat::FindOpenDialog(IDD_SETTING) != nullptr;
        });
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_THAT(Boxes(), ElementsAre("Machine connection switch off\nAction aborted"));
    EXPECT_TRUE(settingOpen);
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(GeaSetting, AnOfflineInstanceRefusesToRecord)
{
    gea->Open(3, "CNF_GEA");
    Forget();
    Answer([](plat::DialogDriver&) { plat::DialogDriver::ForTemplate(IDD_GEARS).Click(IDC_GEAR_RECORD); });
    gea->Call("DEBSETGEA", 3, "ACT_GEA");
    EXPECT_THAT(Boxes(), ElementsAre("Machine connection switch off\nAction aborted"));
}

TEST_F(GeaSetting, WithoutTheFullSheetOnlyTheWindowsAreEdited)
{
    host.calibset.Doc(9).accessLevel = 6;
    Open();
    bool restricted = false;
    Edit(
        [&](plat::DialogDriver& page)
        {
            restricted = page.Alive() && page.Control<plat::TabControl>(IDC_CLI_GEAR_TABS) != nullptr &&
                         plat::FindOpenDialog(IDD_GEARS) == nullptr;
            page.MoveTrackbar(IDC_CLI_GEAR_MAX_TRACK, 700);
        },
        IDD_CLI_GEARS);
    EXPECT_TRUE(restricted);
    EXPECT_EQ(Gears(Table())[1], 700);
}

} // namespace
} // namespace geatest
