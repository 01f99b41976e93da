// The overshoot recording module as the host drives it: the configuration read, each channel's
// check with its report slot, marks and pilot map inputs, the save verdict, the change
// notifications, the refused begins and the recording state display.

#include "DepFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace deptest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMajor = "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                           "saved:\nHomogeneity control of overshoot recording configurations aborted.\n"
                           "Contact Orvane";
const std::string kNotReceived =
    "MACHINE\nThe data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

TEST_F(DepTest, ConfigurationLoadsOnlyWholeChannelsUpToThirtyTwo)
{
    struct Case
    {
        const char* what;
        std::vector<uint32_t> config;
        bool loads;
    };
    const std::vector<uint32_t> channel{0x200, 0x201, 3};
    auto channels = [&](size_t n) { return Config(std::vector<std::vector<uint32_t>>(n, channel)); };
    const std::vector<Case> cases{
        {"one channel", channels(1), true},
        {"thirty-two channels", channels(32), true},
        {"thirty-three channels", channels(33), false},
        {"ten words after the size", Sized32({0x200, 0x201, 3, 0x210, 0x211, 3, 0x200, 0x201, 3, 0}), false},
        {"size word alone", Sized32({}), false},
        {"alarm options 4", Config({{0x200, 0x201, 3}, {0x210, 0x211, 4}}), false},
        {"unknown table id", Config({{0x200, 0x201, 3}, {0x999, 0x211, 3}}), false},
        {"unknown map id", Config({{0x200, 0x201, 3}, {0x210, 0x999, 3}}), false},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("CNF_DEP").value = c.config;
        dep->Open(index, "CNF_DEP");
        if (c.loads)
        {
            EXPECT_THAT(Boxes(), IsEmpty()) << c.what;
            EXPECT_TRUE(dep->Save(index, "CNF_DEP")) << c.what;
        }
        else
        {
            EXPECT_THAT(Boxes(), ElementsAre(kMajor)) << c.what;
            EXPECT_THAT(EndedActions(), ElementsAre("CNF_DEP")) << c.what;
            EXPECT_FALSE(dep->Save(index, "CNF_DEP")) << c.what;
            // The report of a failed load has no slot, only the major error.
            EXPECT_EQ(ReportRows().front(), "CALIBSET MAJOR ERROR") << c.what;
        }
        Forget();
        ++index;
    }
}

TEST_F(DepTest, ChannelCheckGivesSlotMarksInputsAndVerdict)
{
    struct Case
    {
        const char* what;
        uint32_t options;
        std::vector<uint16_t> table;
        std::vector<uint16_t> map;
        std::vector<std::string> lines; // slot 1's text
        std::vector<int32_t> marks;
        std::pair<int32_t, int32_t> bound;
        bool saves;
    };
    auto table = [](uint16_t flags, int32_t data, int32_t condition) {
        return Recording{flags, data, condition}.Words();
    };
    std::vector<uint16_t> shortMap = MaximumMap();
    shortMap.pop_back();
    shortMap[0] = static_cast<uint16_t>(shortMap.size() * 2);
    const std::vector<Case> cases{
        {"maximum, no condition", 3, table(kMax, kInA, -1), MaximumMap(), {}, {0}, {kInA, -1}, true},
        {"minimum with a condition",
         3,
         table(kMin | 3, kInA, kInB),
         PilotMap(2, 2, {1, 1, 0, 0}),
         {},
         {0},
         {kInA, kInB},
         true},
        {"no data at all", 0, table(0, -1, -1), PilotMap(1, 1, {0}), {}, {0}, {-1, -1}, true},
        {"40 bytes",
         3,
         Sized16(std::vector<uint16_t>(19, 0)),
         MaximumMap(),
         {"CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
          "Recording configuration not known by the ECU"},
         {1},
         {-1, -1},
         false},
        {"marks 2, 8, 11",
         3,
         [&]
         {
             auto t = table(kMax, kInA, -1);
             t[3] = 11;
             return t;
         }(),
         MaximumMap(),
         {"Unknown configuration table structure"},
         {1},
         {-1, -1},
         false},
        {"alarm bit not offered",
         1,
         table(kMax | 2, kInA, -1),
         MaximumMap(),
         {"Piloting mode unknown by the ECU"},
         {1},
         {-1, -1},
         false},
        // 0x4000 and 0x8000 are always allowed: two modes at once, which no map allows.
        {"flags 0xC001, options 1",
         1,
         table(0xC001, kInA, -1),
         MaximumMap(),
         {"Many recording configurations selected together", "Error in configuration map"},
         {1},
         {-1, -1},
         false},
        {"minimum, values in the second column",
         3,
         table(kMin, kInA, kInB),
         PilotMap(2, 2, {0, 0, 5, 5}),
         {"Error in configuration map"},
         {1},
         {-1, -1},
         false},
        {"map shorter than its header",
         3,
         table(kMax, kInA, -1),
         shortMap,
         {"Error in configuration map"},
         {1},
         {-1, -1},
         false},
        {"data without mode",
         3,
         table(0, kInA, -1),
         MaximumMap(),
         {"Erroneous recording configuration"},
         {1},
         {-1, -1},
         false},
        {"unknown data and condition",
         3,
         table(kMax, 0x00770001, 0x00770002),
         PilotMap(2, 2, {0, 0, 1, 1}),
         {"Recording map verticale scale input data not known by the ECU",
          "Recording map horizontal scale input data not known by the ECU"},
         {1},
         {-1, -1},
         false},
        {"no data, flags 2",
         3,
         table(2, -1, -1),
         MaximumMap(),
         {"Erroneous alarm configuration"},
         {1},
         {-1, -1},
         false},
        {"no data, a condition",
         3,
         table(0, -1, kInB),
         MaximumMap(),
         {"A 2nd condition data is selected with no recording data selected."},
         {1},
         {-1, -1},
         false},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("CNF_DEP").value = Config({{0x200, 0x201, 3}, {0x210, 0x211, c.options}});
        SetTable(1, c.table);
        SetMap(1, c.map);
        host.calibset.At(MapName(1)).verticalInput = 7;
        dep->Open(index, "CNF_DEP");
        std::vector<std::string> rows;
        if (!c.lines.empty())
        {
            rows.push_back("RECORDING 1");
            rows.insert(rows.end(), c.lines.begin(), c.lines.end());
            rows.push_back("");
        }
        EXPECT_EQ(ReportRows(), rows) << c.what;
        EXPECT_EQ(Marks(1), c.marks) << c.what;
        EXPECT_EQ(Bound(1), c.bound) << c.what;
        EXPECT_THAT(Marks(0), ElementsAre(0)) << c.what;
        EXPECT_EQ(dep->Save(index, "CNF_DEP"), c.saves) << c.what;
        EXPECT_THAT(Boxes(), IsEmpty()) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(DepTest, UnknownFormatAndUnreceivedDataRefuseTheEdit)
{
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
        std::string box;
    };
    const std::vector<Case> cases{
        {"40-byte table", [&] { SetTable(1, Sized16(std::vector<uint16_t>(19, 0))); },
         "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand table "
         "format unknown\nAction canceled"},
        // A table of class 0 is not checked: the channel keeps "not received", and saves.
        {"table not received", [&] { host.calibset.At(TableName(1)).flags = 0; }, kNotReceived},
        {"pilot map not received", [&] { host.calibset.At(MapName(0)).flags = 0; }, kNotReceived},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        const Calibset saved = host.calibset;
        c.spoil();
        dep->Open(index, "CNF_DEP");
        Forget();
        dep->Call("DEBSETDEP", index, "ACT");
        EXPECT_THAT(Boxes(), ElementsAre(c.box)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT")) << c.what;
        EXPECT_THAT(host.user.dialogs, IsEmpty()) << c.what;
        host.calibset = saved;
        Forget();
        ++index;
    }
}

TEST_F(DepTest, ChangeChecksOnlyItsChannelWhileNoDialogIsOpen)
{
    Open();
    // A recording table is read again and its channel checked.
    host.ChangeObject(9, TableName(1), Recording{2}.Words());
    EXPECT_THAT(Marks(1), ElementsAre(1));
    EXPECT_THAT(Marks(0), IsEmpty());
    EXPECT_THAT(ReportRows(), ElementsAre("RECORDING 1", "Erroneous alarm configuration", ""));

    // A pilot map: its channel is checked against the map as it now stands.
    Forget();
    host.ChangeObject(9, MapName(0), MinimumMap());
    EXPECT_THAT(Marks(0), ElementsAre(1));
    EXPECT_THAT(Marks(1), IsEmpty());
    EXPECT_EQ(Bound(0), std::pair(-1, -1));
    EXPECT_FALSE(dep->Save(9, "CNF_DEP"));

    // An object the host says is unchanged is neither read nor checked.
    Forget();
    host.calibset.At(TableName(1)).changed = false;
    dep->Call("VALSETDEP", 9, TableName(1));
    EXPECT_THAT(host.log.Of(ACT_READ_VALUE), IsEmpty());
    EXPECT_THAT(Marks(1), IsEmpty());
}

TEST_F(DepTest, BusyAndUnloadedBeginsAreRefused)
{
    host.calibset.At("CNF_DEP").value = Sized32({0x200});
    dep->Open(10, "CNF_DEP");
    Forget();
    dep->Call("DEBSETDEP", 10, "ACT");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));

    Forget();
    host.calibset.At("CNF_DEP").value = Config({{0x200, 0x201, 3}, {0x210, 0x211, 3}});
    Open();
    dep->cancelAfterEndAction = false;
    Answer(plat::IDCANCEL, [&](plat::Dialog&, plat::DialogDriver&) { dep->Call("DEBSETDEP", 9, "OTHER"); });
    dep->Call("DEBSETDEP", 9, "ACT");
    dep->Call("DEBSETDEP", 9, "LATER");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nThis function can not be executed\nAn other action is running on "
                            "this machine",
                            "MACHINE\nThis function can not be executed\nAn other action is running on "
                            "this machine"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT", "OTHER", "LATER"));
}

TEST(DepDisplay, RecordingStateTexts)
{
    Host host;
    Module& dep = host.Load("VyrDep");
    struct Case
    {
        int32_t value;
        int32_t flag;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, 0, "    STOP"},
                                           {5, 0, "  RECORD"},
                                           {-1, 0, "  RECORD"},
                                           {0x8000, 1, "->STABLE"},
                                           {0x7FFF, 1, "  ->STOP"},
                                           {0x8001, 1, "->RECORD"},
                                           {-5, 1, "  ->STOP"}})
        EXPECT_EQ(dep.Display("ENREGDEP", c.value, c.flag), c.text) << c.value << " " << c.flag;
    EXPECT_THAT(host.Finish(), IsEmpty());
}

} // namespace
} // namespace deptest
