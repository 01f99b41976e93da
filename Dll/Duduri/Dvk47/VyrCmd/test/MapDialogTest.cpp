#include "EditDialogFixture.h"

#include "CalMapDialog.h"

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;

namespace
{

const std::wstring kNoData = L"NO DATA";

constexpr int32_t kInputA = 0x00120034;
constexpr int32_t kInputB = 0x00130035;

std::vector<uint16_t> RecordWithInputs(uint16_t code, std::vector<uint16_t> inputs)
{
    std::vector<uint16_t> record{40, 4, 7, 9, 11, 13, code, 0};
    record.insert(record.end(), inputs.begin(), inputs.end());
    record.insert(record.end(), {0, 0, 0, 0});
    return record;
}

const std::vector<uint16_t> kNoInputs{0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};

class MapDialogTest : public DialogTest
{
protected:
    // Outputs whose first (and second) command maps and values exist in the Calibset.
    void BuildWithMaps(size_t count, uint16_t code = 0x4000)
    {
        std::vector<OutputSpec> outputs;
        for (size_t i = 0; i < count; ++i)
        {
            OutputSpec output{code, 0, 4};
            output.firstMap = MapId(i, 0);
            output.firstValue = MapId(i, 0) + 1;
            output.secondMap = MapId(i, 1);
            output.secondValue = MapId(i, 1) + 1;
            outputs.push_back(output);
        }
        Build(outputs);
        for (size_t i = 0; i < count; ++i)
        {
            host.calibset.At(TableName(i)).value = RecordWithInputs(code, kNoInputs);
            for (int map = 0; map < 2; ++map)
            {
                host::Object& object = host.calibset.Add(
                    host::Object::Of(MapName(i, map), int32_t(MapId(i, map)), host::Sized16({2, 2, 0})));
                object.kind = host::Kind::Map;
                host.calibset.Add(host::Object::Of(MapName(i, map) + "_VAL", int32_t(MapId(i, map) + 1), 0));
            }
        }
    }

    static uint32_t MapId(size_t output, int map) { return uint32_t(0x400 + 0x10 * output + 2 * map); }
    static std::string MapName(size_t output, int map)
    {
        return "MAP_CMD_" + std::to_string(output) + (map ? "_2" : "_1");
    }
};

} // namespace

TEST_F(MapDialogTest, NoInputOpensOnNoDataAndOkWritesNothing)
{
    BuildWithMaps(1);
    AddInput("IN_A", kInputA, kSel, "Input A");
    AddInput("IN_B", kInputB, kRme, "Input B");
    AddInput("IN_TABLE", 0x00140036, kSel, "A table").kind = host::Kind::Table;
    AddInput("IN_OTHER", 0x00150037, kSxc, "Not offered");
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.GetWindowText(), L"Output 1 MACHINE");
            for (int combo : {IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT})
            {
                const ComboView view = ViewCombo(dialog, combo);
                EXPECT_THAT(view.entries, ElementsAre(kNoData, L"Input A", L"Input B"));
                EXPECT_EQ(view.selected, 0);
            }
            driver.PressOk();
        });
    BeginEdit(MapName(0, 0));
    EXPECT_EQ(RecordWrites(), 0u);
}

TEST_F(MapDialogTest, SecondMapOfOutputFourEditsItsSecondPair)
{
    BuildWithMaps(4);
    AddInput("IN_A", kInputA, kSel, "Input A");
    AddInput("IN_B", kInputB, kSel, "Input B");
    Open(kIndex);
    QueueStep(
        [](plat::Dialog&, plat::DialogDriver& driver)
        {
            ASSERT_TRUE(driver.PickComboText(IDC_VERTICAL_INPUT, L"Input A"));
            ASSERT_TRUE(driver.PickComboText(IDC_HORIZONTAL_INPUT, L"Input B"));
            driver.PressOk();
        });
    BeginEdit(MapName(3, 1));
    EXPECT_EQ(Words16(TableName(3)),
              RecordWithInputs(0x4000, {0, 0xFFFF, 0, 0xFFFF, 0x0034, 0x0012, 0x0035, 0x0013}));
    EXPECT_EQ(Words16(TableName(0)), RecordWithInputs(0x4000, kNoInputs));
}

TEST_F(MapDialogTest, ChoosingNoDataClearsAnInput)
{
    BuildWithMaps(1);
    AddInput("IN_A", kInputA, kSel, "Input A");
    host.calibset.At(TableName(0)).value =
        RecordWithInputs(0x4000, {0x0034, 0x0012, 0x0034, 0x0012, 0, 0xFFFF, 0, 0xFFFF});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(SelectedText(dialog, IDC_VERTICAL_INPUT), L"Input A");
            ASSERT_TRUE(driver.PickComboEntry(IDC_HORIZONTAL_INPUT, 0));
            driver.PressOk();
        });
    BeginEdit(MapName(0, 0));
    EXPECT_EQ(Words16(TableName(0)),
              RecordWithInputs(0x4000, {0x0034, 0x0012, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
}

TEST_F(MapDialogTest, ProtectedInputsAreNeitherOfferedNorChangedWithoutFullRights)
{
    WithoutFullRights();
    BuildWithMaps(1);
    AddInput("IN_PILOT", kInputA, kSel | kPil, "Pilot input");
    AddInput("IN_SEL", kInputB, kSel, "Selectable");
    AddInput("IN_PID", 0x00160038, kSel | kPid, "PID input");
    AddInput("IN_RXC", 0x00170039, kRxc, "Scale input");
    AddInput("IN_RME", 0x0018003A, kRme, "Other input");
    host.calibset.At(TableName(0)).value =
        RecordWithInputs(0x4000, {0x0034, 0x0012, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_THAT(ViewCombo(dialog, IDC_VERTICAL_INPUT).entries, ElementsAre(L"Pilot input"));
            EXPECT_THAT(ViewCombo(dialog, IDC_HORIZONTAL_INPUT).entries,
                        ElementsAre(kNoData, L"Selectable", L"Other input"));
            driver.PickComboEntry(IDC_VERTICAL_INPUT, 0);
            ASSERT_TRUE(driver.PickComboText(IDC_HORIZONTAL_INPUT, L"Selectable"));
            driver.PressOk();
        });
    BeginEdit(MapName(0, 0));
    EXPECT_EQ(Words16(TableName(0)),
              RecordWithInputs(0x4000, {0x0034, 0x0012, 0x0035, 0x0013, 0, 0xFFFF, 0, 0xFFFF}));
}

TEST_F(MapDialogTest, SelectionFollowsTheNameNotTheText)
{
    BuildWithMaps(1);
    AddInput("IN_A", kInputA, kSel, "Same title");
    AddInput("IN_B", kInputB, kSel, "Same title");
    Open(kIndex);
    WatchRecords(1);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_THAT(ViewCombo(dialog, IDC_VERTICAL_INPUT).entries,
                        ElementsAre(kNoData, L"Same title", L"Same title"));
            ASSERT_TRUE(driver.PickComboEntry(IDC_VERTICAL_INPUT, 2));
            driver.PressOk();
        });
    BeginEdit(MapName(0, 0));
    EXPECT_EQ(Words16(TableName(0))[8], 0x0035);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(ViewCombo(dialog, IDC_VERTICAL_INPUT).selected, 2);
            driver.PressCancel();
        });
    BeginEdit(MapName(0, 0));
}

class PidDialogTest : public MapDialogTest
{
protected:
    void AddDeviations()
    {
        AddInput("ECART_ELMOT_0", 0x00200040, 0, "Motor 1 position deviation");
        AddInput("ECART_ELMOT_1", 0x00210041, 0, "Motor 2 position deviation");
    }
};

TEST_F(PidDialogTest, IntegralMapOfTheSecondMotorEditsItsLastPair)
{
    BuildWithMaps(1, 0x280B);
    AddDeviations();
    AddInput("IN_A", kInputA, kSel, "Input A");
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.GetWindowText(), L"Integral PID electric motor MACHINE");
            const ComboView deviation = ViewCombo(dialog, IDC_VERTICAL_INPUT);
            EXPECT_THAT(deviation.entries, ElementsAre(L"Motor 2 position deviation"));
            EXPECT_EQ(deviation.selected, 0);
            EXPECT_FALSE(deviation.enabled);
            ASSERT_TRUE(driver.PickComboText(IDC_HORIZONTAL_INPUT, L"Input A"));
            driver.PressOk();
        });
    BeginEdit("MAP_ELMOT_INTC_1");
    EXPECT_EQ(Words16(TableName(0)),
              RecordWithInputs(0x280B, {0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0x0034, 0x0012}));
}

TEST_F(PidDialogTest, NoDataClearsTheDerivativeInput)
{
    BuildWithMaps(1, 0x2808);
    AddDeviations();
    AddInput("IN_A", kInputA, kSel, "Input A");
    host.calibset.At(TableName(0)).value =
        RecordWithInputs(0x2808, {0, 0xFFFF, 0, 0xFFFF, 0x0034, 0x0012, 0x0034, 0x0012});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.GetWindowText(), L"Differential PID electric motor MACHINE");
            EXPECT_THAT(ViewCombo(dialog, IDC_VERTICAL_INPUT).entries,
                        ElementsAre(L"Motor 1 position deviation"));
            EXPECT_EQ(SelectedText(dialog, IDC_HORIZONTAL_INPUT), L"Input A");
            ASSERT_TRUE(driver.PickComboEntry(IDC_HORIZONTAL_INPUT, 0));
            driver.PressOk();
        });
    BeginEdit("MAP_ELMOT_DERI_0");
    EXPECT_EQ(Words16(TableName(0)),
              RecordWithInputs(0x2808, {0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0x0034, 0x0012}));
}

TEST_F(PidDialogTest, PidInputsAreKeptFromUsersWithoutFullRights)
{
    WithoutFullRights();
    BuildWithMaps(1, 0x280A);
    AddDeviations();
    AddInput("IN_SEL", kInputA, kSel, "Selectable");
    AddInput("IN_PID", kInputB, kSel | kPid, "PID input");
    AddInput("IN_RME", 0x00160038, kRme, "Other input");
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_THAT(ViewCombo(dialog, IDC_HORIZONTAL_INPUT).entries, ElementsAre(kNoData, L"Selectable"));
            driver.PressCancel();
        });
    BeginEdit("MAP_ELMOT_DERI_0");
    EXPECT_EQ(RecordWrites(), 0u);
}
