#include "CalAffDialog.h"
#include "CalMapDialog.h"
#include "CalOrdDialog.h"
#include "PilFixture.h"

#include <plat/Button.h>
#include <plat/ComboBox.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>
#include <plat/Notifications.h>
#include <plat/Static.h>
#include <plat/Trackbar.h>

#include <gtest/gtest.h>

#include <functional>

namespace vyrpil::test
{
namespace
{

using plat::DialogDriver;
using Steps = std::function<void(DialogDriver& d)>;

bool Enabled(DialogDriver& d, int id)
{
    return d.Get()->GetDlgItem(id)->IsWindowEnabled();
}
int Checked(DialogDriver& d, int id)
{
    return d.Control<plat::Button>(id)->GetCheck();
}

class Dialogs : public VyrPilTest
{
protected:
    // Runs the SET action on module 0's description object (settings) or map with the steps.
    void RunSettings(const Steps& steps, const std::string& target = ObjectName(0))
    {
        host.user.QueueDialog(steps);
        Begin("DEBSETPIL", target);
    }
    std::vector<uint16_t> Stored() { return Words16(RecordName(0)); }
};

struct SettingsCase
{
    const char* what;
    ModuleSetup stored;
    Steps steps;
    std::vector<uint16_t> written; // words 4 to 10 of the written record; empty: nothing written
};

class Settings : public Dialogs, public testing::WithParamInterface<SettingsCase>
{
};

TEST_P(Settings, StoresTheEditedRecord)
{
    Build({GetParam().stored});
    Open();
    RunSettings(GetParam().steps);
    const std::vector<uint16_t>& written = GetParam().written;
    if (written.empty())
    {
        EXPECT_EQ(Count(ACT_WRITE_VALUE, RecordName(0)), 0u);
        return;
    }
    ASSERT_EQ(Count(ACT_WRITE_VALUE, RecordName(0)), 1u);
    const std::vector<uint16_t> record = Stored();
    EXPECT_EQ(std::vector<uint16_t>(record.begin() + 4, record.end()), written);
}

Steps Ok()
{
    return [](DialogDriver& d) { d.PressOk(); };
}

INSTANTIATE_TEST_SUITE_P(
    Pil, Settings,
    testing::Values(SettingsCase{"TwoTypesOpenOnTheLowest",
                                 {.word = 0xC006, .first = 5, .allowed = 0xC006},
                                 [](DialogDriver& d)
                                 {
                                     EXPECT_EQ(d.Control<plat::ComboBox>(IDC_TYPE)->GetCurSel(), 1);
                                     EXPECT_EQ(d.Control<plat::ComboBox>(IDC_TYPE)->GetCount(), 3);
                                     d.PressOk();
                                 },
                                 {0xC002, 5, 0, 0, 0xFFFF, 0, 0xFFFF}},
                    SettingsCase{"ForcedWithoutMemorisationDropped",
                                 {.word = 0x4002, .first = 5},
                                 Ok(),
                                 {0x0002, 5, 0, 0, 0xFFFF, 0, 0xFFFF}},
                    SettingsCase{"MaskStateToggledBySpin",
                                 {.word = 0x0040, .first = 7, .vertical = VAR_IN1},
                                 [](DialogDriver& d)
                                 {
                                     EXPECT_FALSE(Enabled(d, IDC_VALUE_TRACKBAR));
                                     EXPECT_EQ(d.Get()->GetDlgItemText(IDC_VALUE), L"     OFF");
                                     d.ClickSpin(IDC_VALUE_SPIN, -1);
                                     d.ClickSpin(IDC_VALUE_SPIN, -1);
                                     EXPECT_EQ(d.Get()->GetDlgItemText(IDC_VALUE), L"      ON");
                                     d.PressOk();
                                 },
                                 {0x0040, 1, 0, uint16_t(VAR_IN1), 0, 0, 0xFFFF}},
                    SettingsCase{"NotActivatedStoresNoInputs",
                                 {.word = 0x0002, .first = 9, .vertical = VAR_IN1, .horizontal = VAR_IN2},
                                 [](DialogDriver& d)
                                 {
                                     d.PickComboEntry(IDC_TYPE, 0);
                                     d.PressOk();
                                 },
                                 {0, 0, 0, 0, 0xFFFF, 0, 0xFFFF}},
                    SettingsCase{"HexadecimalTransformation",
                                 {.word = 0x0001},
                                 [](DialogDriver& d)
                                 {
                                     EXPECT_TRUE(d.Get()->GetDlgItem(IDC_HEXADECIMAL)->IsWindowVisible());
                                     d.Click(IDC_HEXADECIMAL);
                                     d.PressOk();
                                 },
                                 {0x0001, 0xFFFF, 0, 0, 0xFFFF, 0, 0xFFFF}},
                    SettingsCase{"UnsignedTransformation",
                                 {.word = 0x0001},
                                 [](DialogDriver& d)
                                 {
                                     d.Click(IDC_UNSIGNED);
                                     d.PressOk();
                                 },
                                 {0x0001, 1, 0, 0, 0xFFFF, 0, 0xFFFF}},
                    SettingsCase{"ForcedValueOfACoordinate",
                                 {.word = 0x0001},
                                 [](DialogDriver& d)
                                 {
                                     EXPECT_FALSE(Enabled(d, IDC_VALUE_TRACKBAR));
                                     d.Click(IDC_FORCED);
                                     EXPECT_TRUE(Enabled(d, IDC_VALUE_TRACKBAR));
                                     d.MoveTrackbar(IDC_VALUE_TRACKBAR, 0x8005);
                                     EXPECT_EQ(d.Get()->GetDlgItemText(IDC_VALUE), L"      +5");
                                     d.PressOk();
                                 },
                                 {0x2001, 0, 0x8005, 0, 0xFFFF, 0, 0xFFFF}},
                    SettingsCase{"UncheckingMemorisationClearsBoth",
                                 {.word = 0xC002, .first = 3},
                                 [](DialogDriver& d)
                                 {
                                     EXPECT_EQ(Checked(d, IDC_FORCED), plat::BST_CHECKED);
                                     d.Click(IDC_MEMORISED);
                                     EXPECT_EQ(Checked(d, IDC_FORCED), plat::BST_UNCHECKED);
                                     EXPECT_FALSE(Enabled(d, IDC_FORCED));
                                     d.PressOk();
                                 },
                                 {0x0002, 3, 0, 0, 0xFFFF, 0, 0xFFFF}},
                    SettingsCase{"TypeChangedAndBackThenCancelled",
                                 {.word = 0xC002, .first = 3},
                                 [](DialogDriver& d)
                                 {
                                     d.PickComboEntry(IDC_TYPE, 3);
                                     d.PickComboEntry(IDC_TYPE, 2);
                                     EXPECT_EQ(Checked(d, IDC_MEMORISED), plat::BST_UNCHECKED);
                                     d.PressCancel();
                                 },
                                 {}}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.what; });

TEST_F(Dialogs, TypeAboveItsCountIsWarnedButNotBlocked)
{
    Build({{.word = PILOT_COORDINATE}, {.word = PILOT_AVERAGE}});
    std::get<std::vector<uint32_t>>(host.calibset.At(kLimits).value)[3] = 1;
    Open();
    RunSettings(
        [](DialogDriver& d)
        {
            d.PickComboEntry(IDC_TYPE, 1);
            d.PressOk();
        },
        ObjectName(1));
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"MACHINE\nThere are too many modules configured on the type "
                                       "\"Coordinate calculation\" (1). The ECU cannot accept more than 1"});
    EXPECT_EQ(Words16(RecordName(1))[4], PILOT_COORDINATE);
}

TEST_F(Dialogs, HelpTextFollowsTheTypeGroup)
{
    Build({{.word = PILOT_DIFFERENTIAL}});
    Open();
    RunSettings(
        [](DialogDriver& d)
        {
            d.AskHelp(IDC_VALUE_LABEL);
            d.AskHelp(IDC_TYPE);
            d.AskHelp(IDC_NOTE);
            d.PressCancel();
        });
    ASSERT_EQ(host.user.helpPopups.size(), 2u);
    EXPECT_EQ(host.user.helpPopups[0].text,
              L"For each type of configuration, the initialisation has a specific "
              L"meaning.\nFor Differential and Temporal configurations, this option "
              L"cannot be used.");
}

struct MapCase
{
    const char* what;
    uint32_t stored;
    int pick;                      // -1: the user only presses OK
    std::vector<uint16_t> written; // words 7 and 8; empty: nothing written
};

class MapInputs : public Dialogs, public testing::WithParamInterface<MapCase>
{
protected:
    void SetUp() override
    {
        Dialogs::SetUp();
        host::Object& picked = Add("VAR_PICK", 0x00120034, int32_t{0});
        picked.attr10 = 1;
        picked.categoryMask = 0x10;
        picked.text = "Picked";
        host::Object& other = Add("VAR_OTHER", 0x350, int32_t{0});
        other.attr10 = 1;
        other.categoryMask = 0x8000;
    }
};

TEST_P(MapInputs, ChoiceStoredIntoTheRecord)
{
    const MapCase& c = GetParam();
    Build({{.word = PILOT_AVERAGE, .vertical = c.stored}});
    Open();
    RunSettings(
        [&c](DialogDriver& d)
        {
            if (c.pick >= 0)
                d.PickComboEntry(IDC_VERTICAL_INPUT, c.pick);
            d.PressOk();
        },
        MapName(0));
    if (c.written.empty())
    {
        EXPECT_EQ(Count(ACT_WRITE_VALUE, RecordName(0)), 0u);
        return;
    }
    const std::vector<uint16_t> record = Stored();
    EXPECT_EQ(std::vector<uint16_t>(record.begin() + 7, record.begin() + 9), c.written);
}

// Candidates in the host's order: VAR_IN1, VAR_IN2, VAR_PICK.
INSTANTIATE_TEST_SUITE_P(Pil, MapInputs,
                         testing::Values(MapCase{"NoInputUnchanged", 0, -1, {}},
                                         MapCase{"PickedIdentifierHalves", 0, 3, {0x0034, 0x0012}},
                                         MapCase{"UntouchedNonCandidateKept", 0x350, -1, {}},
                                         MapCase{"NoDataChosen", VAR_IN1, 0, {0, 0xFFFF}}),
                         [](const testing::TestParamInfo<MapCase>& info) { return info.param.what; });

TEST_F(MapInputs, CandidateWithoutTextIsListedAsNoDataAndStillChosen)
{
    Build({{.word = PILOT_AVERAGE}});
    Open();
    host.faults.Fail(ACT_GET_VARIABLE_TEXT, host::HOST_ERR_DATA, {"VAR_PICK"});
    RunSettings(
        [](DialogDriver& d)
        {
            EXPECT_EQ(d.Control<plat::ComboBox>(IDC_VERTICAL_INPUT)->GetLBText(3), L"NO DATA");
            d.PickComboEntry(IDC_VERTICAL_INPUT, 3);
            d.PressOk();
        },
        MapName(0));
    const std::vector<uint16_t> record = Stored();
    EXPECT_EQ(std::vector<uint16_t>(record.begin() + 7, record.begin() + 9),
              (std::vector<uint16_t>{0x0034, 0x0012}));
}

class Order : public Dialogs
{
protected:
    void RunOrder(const std::vector<uint16_t>& table, const Steps& steps)
    {
        Build(std::vector<ModuleSetup>(table.size() - 1));
        host.calibset.At(kOrder).value = table;
        Open();
        host.user.QueueDialog(steps);
        Call("DEBORDPIL", "ACT_ORDER");
    }
    // The modules of the rows, by their variables' texts ("Variable m"), and the rows' columns.
    static std::vector<std::wstring> Column(DialogDriver& d, int column)
    {
        auto* list = d.Control<plat::ListView>(IDC_ORDER_LIST);
        std::vector<std::wstring> texts;
        for (int row = 0; row < list->GetItemCount(); ++row)
            texts.push_back(list->GetItemText(row, column));
        return texts;
    }
};

TEST_F(Order, SortedByOrdinalAndWrittenOnlyWhenChanged)
{
    RunOrder(
        {8, 2, 0, 1},
        [](DialogDriver& d)
        {
            EXPECT_EQ(Column(d, 0), (std::vector<std::wstring>{L"Variable 1", L"Variable 2", L"Variable 0"}));
            EXPECT_EQ(Column(d, 1), (std::vector<std::wstring>{L"1", L"2", L"3"}));
            EXPECT_EQ(Column(d, 2)[0], L"Calculation position agreed");
            d.PressOk();
        });
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kOrder), 0u);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_ORDER"});
}

TEST_F(Order, FaultyOrdinalsMustBeAppliedBeforeOk)
{
    RunOrder(
        {8, 0, 0, 5},
        [](DialogDriver& d)
        {
            EXPECT_EQ(Column(d, 0), (std::vector<std::wstring>{L"Variable 0", L"Variable 1", L"Variable 2"}));
            EXPECT_EQ(Column(d, 2),
                      (std::vector<std::wstring>{L"Used more than one time", L"Used more than one time",
                                                 L"Out of position limit"}));
            d.Idle();
            EXPECT_EQ(d.Control<plat::ListView>(IDC_ORDER_LIST)->CellTextColor(2, 2), plat::Rgb(255, 0, 0));
            d.PressOk();
            EXPECT_TRUE(d.Open());
            d.Click(IDC_ORDER_APPLY);
            d.PressOk();
        });
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "MACHINE\nVerify the remainig errors in the calculation order then press [APPLY] button"});
    EXPECT_EQ(Words16(kOrder), (std::vector<uint16_t>{8, 0, 1, 2}));
}

struct DragCase
{
    const char* what;
    size_t modules;
    std::vector<int> selected; // rows selected before the drag, the drag row last
    int drop;                  // -1: below the last row
    std::vector<uint16_t> table;
};

class Drag : public Order, public testing::WithParamInterface<DragCase>
{
};

TEST_P(Drag, MovesTheSelectedRowsToTheDropRow)
{
    const DragCase& c = GetParam();
    std::vector<uint16_t> table{static_cast<uint16_t>(2 * c.modules + 2)};
    for (size_t m = 0; m < c.modules; ++m)
        table.push_back(static_cast<uint16_t>(m));
    RunOrder(table,
             [&c](DialogDriver& d)
             {
                 d.ClickListCell(IDC_ORDER_LIST, c.selected[0]);
                 for (size_t k = 1; k < c.selected.size(); ++k)
                     d.CtrlClickListRow(IDC_ORDER_LIST, c.selected[k]);
                 d.BeginDragRow(IDC_ORDER_LIST, c.selected.back());
                 if (c.drop >= 0)
                 {
                     d.MovePointerToRow(IDC_ORDER_LIST, c.drop);
                 }
                 else
                 {
                     auto* list = d.Control<plat::ListView>(IDC_ORDER_LIST);
                     const plat::Point last = list->CellCentre(list->GetItemCount() - 1, 0);
                     d.MovePointerTo(IDC_ORDER_LIST, {last.x, last.y + 40});
                 }
                 d.ReleaseButton();
                 d.Click(IDC_ORDER_APPLY);
                 d.PressOk();
             });
    EXPECT_EQ(Words16(kOrder), c.table);
}

INSTANTIATE_TEST_SUITE_P(Pil, Drag,
                         testing::Values(DragCase{"SecondOntoFirst", 3, {1}, 0, {8, 1, 0, 2}},
                                         DragCase{"FirstOntoThird", 3, {0}, 2, {8, 2, 0, 1}},
                                         DragCase{
                                             "TwoRowsFromTheLowerOne", 6, {1, 4}, 3, {14, 0, 3, 1, 2, 4, 5}},
                                         DragCase{"BelowTheLastRow", 3, {0}, -1, {8, 2, 0, 1}}),
                         [](const testing::TestParamInfo<DragCase>& info) { return info.param.what; });

TEST_F(Order, EscapeCancelsTheDragFirstThenTheDialog)
{
    RunOrder(
        {8, 0, 1, 2},
        [](DialogDriver& d)
        {
            d.ClickListCell(IDC_ORDER_LIST, 0);
            d.BeginDragRow(IDC_ORDER_LIST, 0);
            d.MovePointerToRow(IDC_ORDER_LIST, 2);
            d.PressEscape();
            EXPECT_TRUE(d.Open());
            EXPECT_EQ(Column(d, 0), (std::vector<std::wstring>{L"Variable 0", L"Variable 1", L"Variable 2"}));
            d.PressEscape();
            EXPECT_FALSE(d.Open());
        });
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kOrder), 0u);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_ORDER"});
}

// A change of the order table while the order action is open is checked at its cancel.
TEST_F(Order, ChangeDuringTheActionIsCheckedAtTheCancel)
{
    pil->cancelAfterEndAction = false;
    RunOrder({8, 0, 1, 2},
             [this](DialogDriver& d)
             {
                 host.ChangeObject(8, kOrder, std::vector<uint16_t>{8, 0, 0, 1});
                 d.PressCancel();
             });
    EXPECT_TRUE(pil->Save(8, kConfig));
    Call("RSTORDPIL", "ACT_ORDER");
    EXPECT_FALSE(pil->Save(8, kConfig));
}

// A failed write of the order ends the action once and sends nothing.
TEST_F(Order, FailedWriteEndsTheActionOnce)
{
    host.faults.Fail(ACT_WRITE_VALUE, host::HOST_ERR_DATA, {kOrder});
    RunOrder({8, 0, 1, 2},
             [this](DialogDriver& d)
             {
                 Connect();
                 d.DragRows(IDC_ORDER_LIST, 1, 0);
                 d.Click(IDC_ORDER_APPLY);
                 d.PressOk();
             });
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_ORDER"});
    EXPECT_TRUE(Transmitted().empty());
}

} // namespace
} // namespace vyrpil::test
