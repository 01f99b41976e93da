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
    void Begin()
    {
        dep->Call("DEBSETDEP", 9, "ACT");
    }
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
        std::vector<uint16_t> results; // words 13 to 20
        std::vector<std::string> shown; // 1041, 1045, 1042, 1043, 1038
    };
    const std::vector<Case> cases{
        {kMax,
         {0xFF9C, 3, 0xD0BA, 0x38, 0, 0, 0, 0},
         {"65436", "3", "1h/2mn/3s/45cent", "0h/0mn/0s/0cent", "Recorded value of MAXI"}},
        {kMax, {7, 0, 0, 0, 0xD0BA, 0x38, 0, 0}, {"", "", "0h/0mn/0s/0cent", "1h/2mn/3s/45cent", "Recorded value of MAXI"}},
        {kMin, {7, 1, 0, 0, 0, 0, 0, 0}, {"7", "1", "0h/0mn/0s/0cent", "0h/0mn/0s/0cent", "Recorded value of MINI"}},
    };
    for (const Case& c : cases)
    {
        SetTable(0, Recording{c.flags, kInA, -1, {0, 0, 0, 0}, c.results}.Words());
        SetMap(0, c.flags == kMin ? MinimumMap() : MaximumMap());
        Open();
        std::vector<std::string> shown;
        Answer(plat::IDCANCEL,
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

} // namespace
} // namespace deptest
