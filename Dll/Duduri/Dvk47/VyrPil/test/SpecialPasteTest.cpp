#include "CalCosDialog.h"
#include "PilFixture.h"

#include <plat/Button.h>
#include <plat/ComboBox.h>
#include <plat/DialogDriver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace vyrpil::test
{
namespace
{

using plat::DialogDriver;
using Steps = std::function<void(DialogDriver& d)>;

const std::vector<std::string> kHeadings{"Pilot pressure", "Pression pilote"};

bool Enabled(DialogDriver& d, int id)
{
    return d.Get()->GetDlgItem(id)->IsWindowEnabled();
}
std::wstring TextOf(DialogDriver& d, int id)
{
    return d.Get()->GetDlgItemText(id);
}
int Selected(DialogDriver& d, int id)
{
    return d.Control<plat::ComboBox>(id)->GetCurSel();
}

class SpecialPasteTest : public VyrPilTest
{
protected:
    // Module 0 is copied, module 1 takes the special paste; between runs after the copy.
    void CopyThenPaste(const ModuleSetup& source, const ModuleSetup& destination,
                       const std::function<void(host::Host&)>& between, const Steps& steps)
    {
        BuildPastable({source, destination});
        host.calibset.At(VariableName(0)).textsA = kHeadings;
        host.calibset.textSlots = {0};
        Open();
        Begin("COPSETPIL", ObjectName(0));
        if (between)
            between(host);
        Forget();
        host.user.QueueDialog(steps);
        Begin("COSSETPIL", ObjectName(1));
    }
    // Words 4 to 10 of module 1's record.
    std::vector<uint16_t> Pasted()
    {
        const std::vector<uint16_t> record = Words16(RecordName(1));
        return {record.begin() + REC_CONFIGURATION, record.end()};
    }
};

void RemoveObject(host::Host& h, const std::string& name)
{
    std::erase_if(
        h.calibset.objects, [&](const host::Object& o) { return o.name == name; });
}

struct PasteCase
{
    const char* what;
    ModuleSetup source, destination;
    std::function<void(host::Host&)> between;
    Steps steps;
    std::vector<uint16_t> written;     // words 4 to 10 of the destination; empty: record not written
    std::vector<std::string> headings; // the variable headings written; empty: none
};

void PrintTo(const PasteCase& c, std::ostream* os)
{
    *os << c.what;
}

class SpecialPasteCases : public SpecialPasteTest, public testing::WithParamInterface<PasteCase>
{
};

TEST_P(SpecialPasteCases, StoresWhatTheUserChose)
{
    const PasteCase& c = GetParam();
    CopyThenPaste(c.source, c.destination, c.between, c.steps);
    if (c.written.empty())
        EXPECT_EQ(Count(ACT_WRITE_VALUE, RecordName(1)), 0u);
    else
        EXPECT_EQ(Pasted(), c.written);
    if (c.headings.empty())
        EXPECT_EQ(Count(ACT_SET_TEXTS_A, VariableName(1)), 0u);
    else
        EXPECT_EQ(host.calibset.At(VariableName(1)).textsA, c.headings);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(EndedActions().size(), 1u);
}

constexpr uint16_t AVERAGE_FORCED = PILOT_AVERAGE | INIT_MEMORISED | INIT_FORCE_MEMORISED;
constexpr uint16_t IN1 = VAR_IN1 & 0xFFFF, IN2 = VAR_IN2 & 0xFFFF;

INSTANTIATE_TEST_SUITE_P(
    Pil, SpecialPasteCases,
    testing::Values(
        PasteCase{"TypeNotAllowedStillPastesTheInputs",
                  {.word = AVERAGE_FORCED, .first = 9, .vertical = VAR_IN1, .horizontal = VAR_IN2},
                  {.word = PILOT_COORDINATE, .allowed = PILOT_COORDINATE | INIT_FORCED_VALUE},
                  {},
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(TextOf(d, IDC_PASTE_TYPE), L"Unknown or error");
                      EXPECT_FALSE(Enabled(d, IDC_PASTE_CONFIGURATION));
                      EXPECT_FALSE(Enabled(d, IDC_PASTE_INIT));
                      d.PressOk();
                  },
                  {PILOT_COORDINATE, 0, 0, IN1, 0, IN2, 0},
                  {}},
        PasteCase{"ConfigurationWithoutInitialisationKeepsTheDestinations",
                  {.word = PILOT_AVERAGE, .first = 7, .vertical = VAR_IN1},
                  {.word = PILOT_AVERAGE | INIT_MEMORISED, .first = 3, .vertical = VAR_IN2},
                  {},
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(TextOf(d, IDC_PASTE_INIT_MODE), L"Fixed value");
                      d.Click(IDC_PASTE_INIT);
                      d.PressOk();
                  },
                  {PILOT_AVERAGE | INIT_MEMORISED, 3, 0, IN1, 0, 0, 0xFFFF},
                  {}},
        PasteCase{"MaskStateLimitedToOne",
                  {.word = PILOT_MASK_ANY_SET, .first = 3, .vertical = VAR_IN1},
                  {.word = PILOT_COORDINATE},
                  {},
                  [](DialogDriver& d) { d.PressOk(); },
                  {PILOT_MASK_ANY_SET, 1, 0, IN1, 0, 0, 0xFFFF},
                  {}},
        PasteCase{"VerticalInputMissingHereBecomesNoInput",
                  {.word = PILOT_COORDINATE, .vertical = VAR_IN1},
                  {.word = PILOT_COORDINATE, .vertical = VAR_IN2},
                  [](host::Host& h) { RemoveObject(h, "VAR_IN1"); },
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(TextOf(d, IDC_PASTE_VERTICAL_TEXT), L"No data selected or unknown");
                      d.PressOk();
                  },
                  {PILOT_COORDINATE, 0, 0, 0, 0xFFFF, 0, 0xFFFF},
                  {}},
        PasteCase{"EditCommittedWhenTheFocusGoesToOk",
                  {.word = PILOT_COORDINATE},
                  {.word = PILOT_COORDINATE},
                  {},
                  [](DialogDriver& d)
                  {
                      d.PickComboEntry(IDC_PASTE_VARIABLE_HEADING, 1);
                      d.Type(IDC_PASTE_VARIABLE_HEADING, L"Edited");
                      d.PressOk();
                  },
                  {},
                  {"Pilot pressure", "Edited"}},
        PasteCase{"EditThenItsOwnCheckBoxLeavesTheTickToTheClick",
                  {.word = PILOT_COORDINATE},
                  {.word = PILOT_COORDINATE},
                  {},
                  [](DialogDriver& d)
                  {
                      d.PickComboEntry(IDC_PASTE_VARIABLE_HEADING, 1);
                      d.Type(IDC_PASTE_VARIABLE_HEADING, L"Edited");
                      d.Click(IDC_PASTE_VARIABLE_HEADING_CHECK);
                      EXPECT_EQ(d.Control<plat::Button>(IDC_PASTE_VARIABLE_HEADING_CHECK)->GetCheck(), 1);
                      EXPECT_EQ(d.Control<plat::ComboBox>(IDC_PASTE_VARIABLE_HEADING)->GetLBText(1),
                                L"Edited");
                      d.PressOk();
                  },
                  {},
                  {"Pilot pressure", "Edited"}},
        PasteCase{"CurrentSlotNotInTheListStartsOnTheFirstEntry",
                  {.word = PILOT_COORDINATE},
                  {.word = PILOT_COORDINATE},
                  [](host::Host& h)
                  {
                      h.calibset.textSlots = {5, 6};
                      h.calibset.currentTextSlot = 9;
                  },
                  [](DialogDriver& d)
                  {
                      for (int id : {IDC_PASTE_VARIABLE_HEADING, IDC_PASTE_VARIABLE_COMMENT,
                                     IDC_PASTE_MAP_HEADING, IDC_PASTE_MAP_COMMENT})
                          EXPECT_EQ(Selected(d, id), 0) << id;
                      d.PressOk();
                  },
                  {},
                  {}},
        PasteCase{"CurrentSlotChoosesTheEntry",
                  {.word = PILOT_COORDINATE},
                  {.word = PILOT_COORDINATE},
                  [](host::Host& h)
                  {
                      h.calibset.textSlots = {5, 6};
                      h.calibset.currentTextSlot = 6;
                  },
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(Selected(d, IDC_PASTE_VARIABLE_HEADING), 1);
                      EXPECT_EQ(Selected(d, IDC_PASTE_MAP_HEADING), -1);
                      d.PressOk();
                  },
                  {},
                  {}},
        PasteCase{"CancelWritesNothing",
                  {.word = PILOT_AVERAGE, .vertical = VAR_IN1},
                  {.word = PILOT_COORDINATE},
                  {},
                  [](DialogDriver& d)
                  {
                      d.Click(IDC_PASTE_VARIABLE_HEADING_CHECK);
                      d.PressCancel();
                  },
                  {},
                  {}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return info.param.what; });

TEST_F(SpecialPasteTest, OkWritesTheTextsThenTheMapThenTheRecordAndSendsThem)
{
    host.calibset.Doc(8).connection = 0;
    CopyThenPaste({.word = PILOT_AVERAGE, .first = 4, .vertical = VAR_IN1}, {.word = PILOT_COORDINATE}, {},
                  [](DialogDriver& d)
                  {
                      d.Click(IDC_PASTE_VARIABLE_HEADING_CHECK);
                      d.PressOk();
                  });
    std::vector<std::string> steps;
    for (const host::Request& r : host.log.All())
        if ((r.code == ACT_SET_TEXTS_A || r.code == ACT_WRITE_VALUE || r.code == ACT_TRANSMIT) &&
            r.name != ObjectName(1))
            steps.push_back(r.name);
    EXPECT_EQ(steps, (std::vector<std::string>{VariableName(1), MapName(1), RecordName(1), MapName(1),
                                               RecordName(1)}));
    EXPECT_EQ(Pasted(), (std::vector<uint16_t>{PILOT_AVERAGE, 4, 0, IN1, 0, 0, 0xFFFF}));
    EXPECT_EQ(EndedActions().size(), 1u);
}

TEST_F(SpecialPasteTest, FailedRecordWriteEndsTheActionOnceAndSendsNothing)
{
    host.calibset.Doc(8).connection = 0;
    CopyThenPaste(
        {.word = PILOT_AVERAGE, .vertical = VAR_IN1}, {.word = PILOT_COORDINATE},
        [](host::Host& h) { h.faults.Fail(ACT_WRITE_VALUE, host::HOST_ERR_DATA, {RecordName(1)}); },
        [](DialogDriver& d) { d.PressOk(); });
    EXPECT_EQ(Writes(), (std::vector<std::string>{MapName(1), RecordName(1)}));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Transmitted().empty());
    EXPECT_EQ(EndedActions().size(), 1u);
}

TEST_F(SpecialPasteTest, Refusals)
{
    BuildPastable({{.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}});
    host.calibset.At(RecordName(1)).flags = 0;
    host.calibset.At(MapName(2)).flags = 0;
    Open();
    Forget();
    Begin("COSSETPIL", kOrder);
    Begin("COSSETPIL", ObjectName(1));
    Begin("COSSETPIL", ObjectName(0));
    Begin("COPSETPIL", ObjectName(0));
    Begin("COSSETPIL", ObjectName(2));
    // A record re-read longer under a kept state (class 0) is copied as read.
    std::vector<uint16_t> longer = Words16(RecordName(0));
    longer.push_back(0);
    longer[0] = 24;
    host.calibset.At(RecordName(0)).flags = 0;
    Change(RecordName(0), longer);
    Begin("COPSETPIL", ObjectName(0));
    host.calibset.At(RecordName(0)).flags = kClassPlus;
    Begin("COSSETPIL", ObjectName(0));
    const std::string notReceived = "MACHINE\nThe data to be tuned has not been received from the "
                                    "machine\n\nThe setting can not be done yet";
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "MACHINE\nCopy and Paste internal error.\nContact Orvane.", notReceived,
                           "MACHINE\nNo data has been copied.\nNothing to paste.", notReceived,
                           "MACHINE\nModule 0\nCALIBSET MAJOR ERROR\nThis Calibset cannot be "
                           "used and cannot be saved:\nCommand table format unknown\nAction "
                           "canceled"}));
    EXPECT_EQ(EndedActions().size(), 7u);
    EXPECT_TRUE(host.user.dialogs.empty());
}

} // namespace
} // namespace vyrpil::test
