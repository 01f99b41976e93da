// The overshoot recording dialog through DEBSETDEP with a scripted user: the repairs made when it
// is built, what a channel shows, the map edition a new choice calls for, the reset, Cancel's
// restoring of the pilot maps, and what OK writes and sends.

#include "DepFixture.h"

#include "host/ControlViews.h"

#include <plat/Edit.h>
#include <plat/TabControl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace deptest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kRepaired = "Automatic configuration repairing : configuration modified";
const std::string kMapErroneous = "A data is selected for overshoot recording,\nbut the map configuration "
                                  "erroneous settings do not allow this.\nPlease verify.";

std::string Text(plat::Dialog& dialog, int id)
{
    return plat::WideToAnsi(dialog.GetDlgItemText(id));
}

class DepDialogTest : public DepTest
{
protected:
    // The edit runs on index 9, connected; the host answers transmissions only when told.
    void Begin() { dep->Call("DEBSETDEP", 9, "ACT"); }
    void SetUp() override
    {
        DepTest::SetUp();
        host.calibset.Doc(9).connection = 1;
        dep->transmitAnswer = TransmitAnswer::Manual;
    }
    // The objects sent to the machine since the `from`th transmission.
    std::vector<std::string> Transmitted(size_t from = 0) const
    {
        std::vector<std::string> names;
        for (size_t k = from; k < host.Transmissions().size(); ++k)
            names.push_back(host.Transmissions()[k].name);
        return names;
    }
    size_t WritesOf(const std::string& name) const { return host.log.Of(ACT_WRITE_VALUE, name).size(); }
};

TEST_F(DepDialogTest, TablesRepairedWhenBuiltAreReportedAndWrittenAtOk)
{
    // Channel 0: a delay above the bounds. Channel 1: both modes with a data and a condition.
    SetTable(0, Recording{kMax | 1, kInA, -1, {65000, 0, 0, 0}}.Words());
    SetTable(1, Recording{0xC000 | 3, kInA, kInB}.Words());
    Open();
    std::string delay;
    std::vector<std::string> rows;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver&)
           {
               delay = Text(dialog, IDC_IMMEDIATE_DELAY);
               rows = ReportRows();
           });
    Begin();
    EXPECT_EQ(delay, "60000");
    EXPECT_THAT(rows, ElementsAre("RECORDING 0", kRepaired, "", "RECORDING 1", kRepaired, ""));
    EXPECT_EQ(Words(TableName(0)), (Recording{kMax | 1, kInA, -1, {60000, 0, 0, 0}}.Words()));
    // Both modes cleared, the data dropped, then the condition and the alarms with it.
    EXPECT_EQ(Words(TableName(1)), Recording{}.Words());
    EXPECT_THAT(Transmitted(), ElementsAre(TableName(0), TableName(1)));
}

TEST_F(DepDialogTest, ChannelShowsItsTimesAndResults)
{
    struct Case
    {
        uint16_t flags;
        std::vector<uint16_t> results;  // words 13 to 20
        std::vector<std::string> shown; // 1041, 1045, 1042, 1043, 1038
    };
    const std::vector<Case> cases{
        {kMax,
         {0xFF9C, 3, 0xD0BA, 0x38, 0, 0, 0, 0},
         {"65436", "3", "1h/2mn/3s/45cent", "0h/0mn/0s/0cent", "Recorded value of MAXI"}},
        {kMax,
         {7, 0, 0, 0, 0xD0BA, 0x38, 0, 0},
         {"", "", "0h/0mn/0s/0cent", "1h/2mn/3s/45cent", "Recorded value of MAXI"}},
        {kMin,
         {7, 1, 0, 0, 0, 0, 0, 0},
         {"7", "1", "0h/0mn/0s/0cent", "0h/0mn/0s/0cent", "Recorded value of MINI"}},
    };
    for (const Case& c : cases)
    {
        SetTable(0, Recording{c.flags, kInA, -1, {0, 0, 0, 0}, c.results}.Words());
        SetMap(0, c.flags == kMin ? MinimumMap() : MaximumMap());
        Open();
        std::vector<std::string> shown;
        Answer(
            plat::IDCANCEL,
            [&](plat::Dialog& dialog, plat::DialogDriver&)
            {
                for (int id : {IDC_EXTREME, IDC_COUNT, IDC_EXTREME_TIME, IDC_TOTAL_TIME, IDC_EXTREME_LABEL})
                    shown.push_back(Text(dialog, id));
            });
        Begin();
        EXPECT_EQ(shown, c.shown) << c.results[0];
        dep->Close(9, "CNF_DEP");
    }
}

TEST_F(DepDialogTest, NewDataAtOkGoesThroughTheHostsMapEdition)
{
    SetTable(0, Recording{}.Words());
    SetMap(0, PilotMap(1, 1, {0}));
    struct Case
    {
        const char* what;
        MapEdit edit;
        bool closes;
    };
    const std::vector<Case> cases{
        {"edited into a maximum map", {MapEdit::Replace, MaximumMap()}, true},
        {"refused: the map records nothing", {MapEdit::Refuse, {}}, false},
    };
    for (const Case& c : cases)
    {
        host.mapEdits[MapName(0)] = c.edit;
        Open();
        const size_t edits = host.MapEditRequests().size();
        const size_t sent = host.Transmissions().size();
        bool openAfterOk = false;
        Answer(plat::IDCANCEL,
               [&](plat::Dialog&, plat::DialogDriver& driver)
               {
                   ASSERT_TRUE(driver.PickComboText(IDC_DATA, L"Input A"));
                   driver.PressOk();
                   openAfterOk = driver.Open();
               });
        Begin();
        ASSERT_EQ(host.MapEditRequests().size(), edits + 1) << c.what;
        EXPECT_EQ(host.MapEditRequests().back().vertical, kInA) << c.what;
        EXPECT_EQ(host.MapEditRequests().back().horizontal, -1) << c.what;
        EXPECT_EQ(openAfterOk, !c.closes) << c.what;
        if (c.closes)
        {
            // The new data's recording starts again from its range's minimum.
            Recording written{kMax, kInA};
            written.results[0] = 0xFF9C;
            EXPECT_EQ(Words(TableName(0)), written.Words()) << c.what;
            EXPECT_THAT(Transmitted(sent), ElementsAre(TableName(0), MapName(0))) << c.what;
            dep->Call("FEMSETDEP", 9, TableName(0));
            EXPECT_THAT(EndedActions(), IsEmpty()) << c.what;
            dep->Call("FEMSETDEP", 9, MapName(0));
            EXPECT_THAT(EndedActions(), ElementsAre("ACT")) << c.what;
        }
        else
        {
            EXPECT_THAT(Boxes(), ElementsAre(kMapErroneous)) << c.what;
            EXPECT_EQ(Words(TableName(0)), Recording{}.Words()) << c.what;
        }
        dep->Close(9, "CNF_DEP");
        SetMap(0, PilotMap(1, 1, {0}));
        SetTable(0, Recording{}.Words());
        Forget();
    }
}

TEST_F(DepDialogTest, ResetStartsTheRecordingFromTheDataRange)
{
    struct Case
    {
        uint16_t flags;
        std::vector<uint16_t> map;
        uint16_t extreme;
    };
    for (const Case& c : std::vector<Case>{{kMax, MaximumMap(), 0xFF9C}, {kMin, MinimumMap(), 100}})
    {
        SetTable(0, Recording{c.flags, kInA, -1, {0, 0, 0, 0}, {5, 6, 7, 8, 9, 10, 11, 12}}.Words());
        SetMap(0, c.map);
        Open();
        Answer(plat::IDOK, [](plat::Dialog&, plat::DialogDriver& driver) { driver.Click(IDC_RESET); });
        Begin();
        Recording reset{c.flags, kInA};
        reset.results[0] = c.extreme;
        EXPECT_EQ(Words(TableName(0)), reset.Words()) << c.flags;
        for (const auto& name : Transmitted())
            dep->Call("FEMSETDEP", 9, name);
        dep->Close(9, "CNF_DEP");
    }
}

TEST_F(DepDialogTest, CancelPutsBackTheMapsAsTheyWereWhenItOpened)
{
    host.mapEdits[MapName(0)] = {MapEdit::Replace, PilotMap(2, 1, {0, 3})};
    Open();
    Answer(plat::IDCANCEL, [](plat::Dialog&, plat::DialogDriver& driver) { driver.Click(IDC_EDIT_MAP); });
    Begin();
    EXPECT_EQ(host.MapEditRequests().size(), 1u);
    EXPECT_EQ(Words(MapName(0)), MaximumMap());
    EXPECT_EQ(WritesOf(MapName(0)), 1u);
    EXPECT_EQ(WritesOf(MapName(1)), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(DepDialogTest, MapThatAllowsRebuildingIsRebuiltForANewDataThenRestored)
{
    SetTable(0, Recording{}.Words());
    SetMap(0, PilotMap(2, 1, {0, 0}, 0x80));
    host.calibset.At(MapName(0)).attr25 = 1;
    host.calibset.At("IN_A").attr27 = 0x1234;
    host.mapEdits[MapName(0)] = {MapEdit::Refuse, {}};
    Open();
    std::vector<uint16_t> rebuilt;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver& driver)
           {
               ASSERT_TRUE(driver.PickComboText(IDC_DATA, L"Input A"));
               driver.Click(IDC_EDIT_MAP);
               rebuilt = Words(MapName(0));
           });
    Begin();
    // One point on each axis: the data's axis value, none for the condition, one value 0.
    EXPECT_EQ(rebuilt, Sized16({1, 1, 0xC0, 4, 5, 6, 7, 8, 0x1234, 0, 0}));
    // Written back as read when the dialog was built, rebuilt, then put back by Cancel.
    EXPECT_EQ(WritesOf(MapName(0)), 3u);
    EXPECT_EQ(Words(MapName(0)), PilotMap(2, 1, {0, 0}, 0x80));
}

TEST_F(DepDialogTest, MapShorterThanItsHeaderIsNeitherRebuiltNorRead)
{
    std::vector<uint16_t> shortMap = PilotMap(2, 2, {0, 0, 0, 1});
    shortMap.resize(shortMap.size() - 2);
    shortMap[0] = static_cast<uint16_t>(shortMap.size() * 2);
    SetTable(0, Recording{}.Words());
    SetMap(0, shortMap);
    host.calibset.At(MapName(0)).attr25 = 1;
    Open();
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver& driver)
           {
               ASSERT_TRUE(driver.PickComboText(IDC_CONDITION, L"Input B"));
               ASSERT_TRUE(driver.PickComboText(IDC_DATA, L"Input A"));
               driver.Click(IDC_EDIT_MAP);
           });
    Begin();
    EXPECT_EQ(WritesOf(MapName(0)), 0u);
    EXPECT_EQ(Words(MapName(0)), shortMap);
}

TEST_F(DepDialogTest, MapUnreadableWhenBuiltIsLeftAloneByCancelAndSentAtOk)
{
    for (int button : {plat::IDCANCEL, plat::IDOK})
    {
        host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TRANSFER, {MapName(1), true});
        Open();
        const size_t sent = host.Transmissions().size();
        Answer(button);
        Begin();
        EXPECT_EQ(Boxes().size(), 1u) << button;
        EXPECT_EQ(WritesOf(MapName(1)), 0u) << button;
        const std::vector<std::string> sentNow = Transmitted(sent);
        EXPECT_EQ(sentNow,
                  button == plat::IDOK ? std::vector<std::string>{MapName(1)} : std::vector<std::string>{});
        for (const auto& name : Transmitted(sent))
            dep->Call("FEMSETDEP", 9, name);
        dep->Close(9, "CNF_DEP");
    }
}

TEST_F(DepDialogTest, OkWithNothingChangedEndsAtOnce)
{
    Open();
    Answer(plat::IDOK);
    Begin();
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(DepDialogTest, ChangedTableAndMapAreSentAndTheLastEndOfTransmissionEnds)
{
    host.calibset.At("CNF_DEP").value = Config({{0x200, 0x201, 3}, {0x210, 0x211, 3}, {0x220, 0x221, 3}});
    AddChannel(2, Recording{}.Words(), PilotMap(1, 1, {0}));
    host.mapEdits[MapName(0)] = {MapEdit::Replace, PilotMap(2, 1, {0, 3})};
    Open();
    Answer(plat::IDOK,
           [](plat::Dialog&, plat::DialogDriver& driver)
           {
               driver.Click(IDC_EDIT_MAP);
               driver.Click(IDC_IMMEDIATE_ALARM);
               driver.Type(IDC_IMMEDIATE_DELAY, L"250");
           });
    Begin();
    EXPECT_EQ(Words(TableName(0)), (Recording{kMax | 1, kInA, -1, {250, 0, 0, 0}}.Words()));
    EXPECT_THAT(Transmitted(), ElementsAre(TableName(0), MapName(0)));
    EXPECT_THAT(EndedActions(), IsEmpty());
    dep->Call("FEMSETDEP", 9, MapName(1));
    dep->Call("FEMSETDEP", 9, MapName(0));
    EXPECT_THAT(EndedActions(), IsEmpty());
    dep->Call("FEMSETDEP", 9, TableName(0));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(DepDialogTest, FailedTableWriteEndsTheActionOnceAndSendsNothing)
{
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_TRANSFER, {TableName(0), true});
    host.mapEdits[MapName(0)] = {MapEdit::Replace, PilotMap(2, 1, {0, 3})};
    Open();
    Answer(plat::IDOK,
           [](plat::Dialog&, plat::DialogDriver& driver)
           {
               driver.Click(IDC_EDIT_MAP);
               driver.Click(IDC_IMMEDIATE_ALARM);
           });
    Begin();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(DepDialogTest, InvalidEntriesKeepTheChannel)
{
    struct Case
    {
        const char* what;
        std::function<void(plat::DialogDriver&)> act;
        std::string box;
        int focus;
    };
    const std::vector<Case> cases{
        {"immediate delay above 60000",
         [](plat::DialogDriver& driver)
         {
             driver.Click(IDC_IMMEDIATE_ALARM);
             driver.Type(IDC_IMMEDIATE_DELAY, L"60001");
         },
         "Immediate alarm light switch-on time is not in the allowed bounderies.\nPlease, do it again.",
         IDC_IMMEDIATE_DELAY},
        {"switch-off delay above 60000",
         [](plat::DialogDriver& driver)
         {
             driver.Click(IDC_CUMULATIVE_ALARM);
             driver.Type(IDC_SWITCH_OFF_DELAY, L"70000");
         },
         "Cumulative alarm light switch-off time is not in the allowed bounderies.\nPlease, do it again.",
         IDC_SWITCH_OFF_DELAY},
        {"a condition without data",
         [](plat::DialogDriver& driver)
         {
             driver.PickComboText(IDC_CONDITION, L"Input B");
             driver.PickComboEntry(IDC_DATA, 0);
         },
         "No 2nd condition data (map horizontal scale indexation variable) can be selected\nif there is no "
         "recording data selected (map vertical scale indexation variable).",
         IDC_DATA},
    };
    for (const Case& c : cases)
    {
        Open();
        bool changed = true;
        int focus = 0;
        int selection = -1;
        Answer(plat::IDCANCEL,
               [&](plat::Dialog& dialog, plat::DialogDriver& driver)
               {
                   c.act(driver);
                   changed = driver.SelectTab(IDC_CHANNEL_TABS, 1);
                   focus = plat::Window::GetFocus() ? plat::Window::GetFocus()->GetDlgCtrlID() : 0;
                   selection = dialog.Item<plat::TabControl>(IDC_CHANNEL_TABS).GetCurSel();
               });
        Begin();
        EXPECT_FALSE(changed) << c.what;
        EXPECT_EQ(selection, 0) << c.what;
        EXPECT_THAT(Boxes(), ElementsAre(c.box)) << c.what;
        EXPECT_EQ(focus, c.focus) << c.what;
        dep->Close(9, "CNF_DEP");
    }
}

} // namespace
} // namespace deptest
