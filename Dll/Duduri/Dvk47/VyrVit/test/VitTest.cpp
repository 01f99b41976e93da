// The speed measurement module as the host drives it: the descriptor and channel tables read,
// each channel's check, availability, map binding and mirrored variables, the sends to a newly
// connected machine, the choice of a speed limit map's scale inputs, and the time displays.

#include "VitFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vittest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMajor = "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                           "saved:\nHomogeneity control of speed measurements configurations aborted.\n"
                           "Contact Orvane";
const std::vector<bool> kAllAvailable(9, true);
const std::vector<bool> kNoneAvailable(9, false);
const std::array<int32_t, 4> kUnbound{-1, -1, -1, -1};

TEST_F(VitTest, DescriptorNeedsWholeChannelRecords)
{
    struct Case
    {
        const char* what;
        std::vector<uint32_t> descriptor;
        bool loads;
    };
    std::vector<uint32_t> twelve = Descriptor(1);
    twelve.pop_back();
    twelve[0] = 48;
    std::vector<uint32_t> fourteen = Descriptor(1);
    fourteen.push_back(IdOf(0, 1));
    fourteen[0] = 56;
    const std::vector<Case> cases{
        {"13 words", Descriptor(1), true}, {"12 words", twelve, false}, {"14 words", fourteen, false}};
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_CNFVIT").value = c.descriptor;
        vit->Open(index, "TAB_CNFVIT");
        EXPECT_EQ(Boxes(), c.loads ? std::vector<std::string>{} : std::vector<std::string>{kMajor}) << c.what;
        EXPECT_EQ(EndedActions().empty(), c.loads) << c.what;
        EXPECT_EQ(host.log.Of(ACT_WRITE_VALUE, "DCM0").size(), c.loads ? 1u : 0u) << c.what;
        EXPECT_EQ(vit->Save(index, "TAB_CNFVIT"), c.loads) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(VitTest, LoadFailsWhenAnObjectHasNoName)
{
    host.calibset.At("TVF1").id = 0x5555;
    vit->Open(9, "TAB_CNFVIT");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CNFVIT"));
    EXPECT_THAT(host.log.Of(ACT_READ_VALUE, "TAB_VIT1"), IsEmpty());
    EXPECT_FALSE(vit->Save(9, "TAB_CNFVIT"));
}

TEST_F(VitTest, EachChannelIsCheckedMirroredBoundAndMadeAvailable)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> table;
        std::vector<std::string> rows; // channel 1's slot; channel 0 is valid
        std::array<int32_t, 5> mirrors;
        std::array<int32_t, 4> inputs;
        std::vector<bool> available;
        bool marked;
        bool saves;
    };
    std::vector<uint16_t> forty = ChannelTable();
    forty.push_back(0);
    forty[0] = 40;
    std::vector<uint16_t> marks = ChannelTable();
    marks[5] = 12;
    const std::vector<Case> cases{
        {"valid, inputs on both maps",
         ChannelTable({0x34, 0x12, 0x78, 0x56, 0, 0xFFFF, 0x34, 0x12}),
         {},
         {10, 11, 12, 13, 14},
         {kInputA, kInputB, -1, kInputA},
         kAllAvailable,
         false,
         true},
        {"40 bytes",
         forty,
         {"CHANNEL 1", "CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
          "Speed measurement configuration not known by the ECU", ""},
         {0, 0, 0, 0, 0},
         kUnbound,
         kNoneAvailable,
         true,
         false},
        {"marks 4, 5, 7, 9, 12",
         marks,
         {"CHANNEL 1", "Unknown configuration table structure", ""},
         {0, 0, 0, 0, 0},
         kUnbound,
         kNoneAvailable,
         true,
         false},
        // Word 6 at 0 is no input whatever word 7 holds; the channel in error stays available.
        {"horizontal input of another category",
         ChannelTable({0, 0x1234, 0x0001, 0x0009, 0, 0xFFFF, 0, 0xFFFF}),
         {"CHANNEL 1", "Horizontal scale variable of minimum speed limit map unknown", ""},
         {10, 11, 12, 13, 14},
         kUnbound,
         kAllAvailable,
         true,
         false},
        {"maximum map's inputs naming nothing",
         ChannelTable({0, 0xFFFF, 0, 0xFFFF, 0x55, 0x1, 0x66, 0x1}),
         {"CHANNEL 1", "Vertical scale variable of maximum speed limit map unknown",
          "Horizontal scale variable of maximum speed limit map unknown", ""},
         {10, 11, 12, 13, 14},
         kUnbound,
         kAllAvailable,
         true,
         false},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        for (size_t kind = 6; kind < kKinds.size(); ++kind)
            host.calibset.At(NameOf(kind, 1)).value = 0;
        SetTable(1, c.table);
        vit->Open(index, "TAB_CNFVIT");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Mirrors(0), (std::array<int32_t, 5>{10, 11, 12, 13, 14})) << c.what;
        EXPECT_EQ(Mirrors(1), c.mirrors) << c.what;
        EXPECT_EQ(Inputs(0), kUnbound) << c.what;
        EXPECT_EQ(Inputs(1), c.inputs) << c.what;
        EXPECT_EQ(Available(0), kAllAvailable) << c.what;
        EXPECT_EQ(Available(1), c.available) << c.what;
        EXPECT_EQ(host.calibset.At("TAB_VIT1").errorMark, c.marked) << c.what;
        EXPECT_EQ(vit->Save(index, "TAB_CNFVIT"), c.saves) << c.what;
        EXPECT_THAT(Boxes(), IsEmpty()) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(VitTest, OnlyMeasurementsInUseMakeTheirChannelsAvailable)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> table;
        int32_t flags;
        bool first, second;
    };
    const auto full = std::get<std::vector<uint16_t>>(host.calibset.At("TAB_MES").value);
    const std::vector<Case> cases{
        {"one word", Sized16({}), kClassChecked, false, false},
        {"word 12 set",
         MeasurementTable({MeasurementRecord(IdOf(0, 0), 0x300), MeasurementRecord(IdOf(0, 1), 0x400, 1)}),
         kClassChecked, true, false},
        {"set to 0xFFFF",
         MeasurementTable({MeasurementRecord(IdOf(0, 0), 0xFFFF), MeasurementRecord(IdOf(0, 1), 0x400)}),
         kClassChecked, false, true},
        {"class 0x88000000", full, static_cast<int32_t>(0x88000000u), false, false},
        {"both in use again", full, kClassChecked, true, true},
    };
    Open();
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_MES").flags = c.flags;
        host.ChangeObject(9, "TAB_MES", c.table);
        EXPECT_EQ(Available(0), c.first ? kAllAvailable : kNoneAvailable) << c.what;
        EXPECT_EQ(Available(1), c.second ? kAllAvailable : kNoneAvailable) << c.what;
    }
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(VitTest, MirroredVariableChangeIsWrittenIntoItsChannelTable)
{
    Open();
    host.ChangeObject(9, "ACM0", 11);
    EXPECT_THAT(host.log.Of(ACT_WRITE_VALUE, "TAB_VIT0"), IsEmpty());

    host.ChangeObject(9, "ACM0", 99);
    host.ChangeObject(9, "TVF0", 0x10005);
    EXPECT_EQ(Table(0), ChannelTable({0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}, {10, 99, 12, 13, 5}));
    ASSERT_EQ(host.Transmissions().size(), 2u);
    EXPECT_EQ(host.Transmissions()[0].name, "TAB_VIT0");
    EXPECT_EQ(host.Transmissions()[0].mode, -1);
    // The writes' own notifications are swallowed: the table is not read again.
    EXPECT_THAT(host.log.Of(ACT_READ_VALUE, "TAB_VIT0"), IsEmpty());
    EXPECT_THAT(Table(1), ChannelTable());
}

TEST_F(VitTest, OwnWriteSwallowsOnlyItsChannelsNextNotification)
{
    uint32_t index = 10;
    for (const Echo echo : {Echo::InsideWrite, Echo::Never})
    {
        SetTable(0, ChannelTable());
        SetTable(1, ChannelTable());
        vit->echo = echo;
        Open(index);
        host.ChangeObject(index, "DCM0", 77);
        ASSERT_EQ(host.log.Of(ACT_WRITE_VALUE, "TAB_VIT0").size(), 1u);
        // Another channel's change is read and checked.
        std::vector<uint16_t> forty = ChannelTable();
        forty.push_back(0);
        forty[0] = 40;
        host.ChangeObject(index, "TAB_VIT1", forty);
        EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB_VIT1").size(), 1u);
        EXPECT_TRUE(host.calibset.At("TAB_VIT1").errorMark);
        if (echo == Echo::Never)
        {
            // The host tells of the write only now: that is the echo.
            host.calibset.At("TAB_VIT0").changed = true;
            vit->Call("VALSETVIT", index, "TAB_VIT0");
        }
        EXPECT_THAT(host.log.Of(ACT_READ_VALUE, "TAB_VIT0"), IsEmpty());
        host.ChangeObject(index, "TAB_VIT0", forty);
        EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB_VIT0").size(), 1u);
        EXPECT_TRUE(host.calibset.At("TAB_VIT0").errorMark);
        ++index;
    }
}

TEST_F(VitTest, MirrorsOfAChannelNotCheckedAreNotFollowed)
{
    host.calibset.At("TAB_VIT1").flags = 0;
    Open();
    EXPECT_EQ(Mirrors(1), (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
    host.ChangeObject(9, "ACM1", 5);
    EXPECT_THAT(host.log.Of(ACT_WRITE_VALUE), IsEmpty());
    EXPECT_THAT(host.log.Of(ACT_READ_VALUE, "ACM1"), IsEmpty());
}

TEST_F(VitTest, ConnectionSendsWaitForEveryChannelToPass)
{
    for (int c = 0; c < 2; ++c)
        for (size_t kind : {1, 2})
        {
            host.calibset.At(NameOf(kind, c)).syncA = 0;
            host.calibset.At(NameOf(kind, c)).syncB = 0;
        }
    host.calibset.At("VARA1").syncB = 1;
    host.calibset.At("TAB_VIT1").flags = 0;
    Open();
    host.SetConnection(9, 1);
    EXPECT_THAT(host.Transmissions(), IsEmpty());

    host.calibset.At("TAB_VIT1").flags = kClassChecked;
    host.ChangeObject(9, "TAB_VIT1", ChannelTable());
    std::vector<std::string> sent;
    for (const Transmission& t : host.Transmissions())
    {
        EXPECT_EQ(t.mode, 3) << t.name;
        sent.push_back(t.name);
    }
    EXPECT_THAT(sent, ElementsAre("VARB0", "VARA0", "VARB1"));
    // Sent once: a later check sends nothing more.
    host.ChangeObject(9, "TAB_VIT1", ChannelTable({0x34, 0x12, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
    EXPECT_EQ(host.Transmissions().size(), 3u);
}

TEST_F(VitTest, ConnectionOfAnIndexBelowTheMachinesSendsNothing)
{
    for (size_t kind : {1, 2})
        host.calibset.At(NameOf(kind, 0)).syncA = host.calibset.At(NameOf(kind, 0)).syncB = 0;
    Open(5);
    host.SetConnection(5, 1);
    host.ChangeObject(5, "TAB_VIT1", ChannelTable({0x34, 0x12, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
    EXPECT_THAT(host.Transmissions(), IsEmpty());
}

TEST_F(VitTest, ChannelTableStateGoesToItsMirroredVariables)
{
    Open();
    host.calibset.At("TAB_VIT0").state = 3;
    vit->Call("STASETVIT", 9, "TAB_VIT0");
    for (const char* name : {"ACM0", "DCM0", "TVD0", "TMD0", "TVF0"})
        EXPECT_EQ(host.calibset.At(name).state, 3) << name;
    EXPECT_EQ(host.calibset.At("ACM1").state, 0);
}

} // namespace
} // namespace vittest
