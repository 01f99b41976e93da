// The two displays as host actions: creation of the instance, one display at a time, the end of
// each action and the cancel exports.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;

const std::wstring kBusy =
    L"MACHINE\nThis function can not be executed\nAn other action is running on this machine";

TEST_F(EtaTest, EachDisplayOpensModallyWithItsCaptionAndEndsItsAction)
{
    host.calibset.Doc(kIndex).machineName = "BENCH 2";
    QueueStep([](plat::Dialog&, plat::DialogDriver& driver) { driver.PressOk(); });
    ShowConfiguration();
    QueueStep([](plat::Dialog&, plat::DialogDriver& driver) { driver.PressCancel(); });
    ShowTuningList();

    ASSERT_EQ(host.user.dialogs.size(), 2u);
    EXPECT_EQ(host.user.dialogs[0].templateId, kConfigurationTemplate);
    EXPECT_EQ(host.user.dialogs[0].caption, L"Machine configuration BENCH 2");
    EXPECT_EQ(host.user.dialogs[1].templateId, kTuningTemplate);
    EXPECT_EQ(host.user.dialogs[1].caption, L"Tuning configuration BENCH 2");
    // Whatever the dialog returned; the host's cancel export after each end frees the next begin.
    EXPECT_THAT(EndedActions(), ElementsAre("ETA", "LST"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(host.log.Count(ACT_WRITE_VALUE) + host.log.Count(ACT_TRANSMIT), 0u);
}

TEST_F(EtaTest, AFailedCreationEndsTheActionAndLeavesTheSlotEmpty)
{
    struct Case
    {
        const char* what;
        uint32_t index;
        int32_t level;
    };
    for (const Case& c : {Case{"index above 1023", 1024, 4}, Case{"index -1", 0xFFFFFFFFu, 4},
                          Case{"instance level 2", 9, 2}})
    {
        SCOPED_TRACE(c.what);
        host.log.Clear();
        host.user.dialogs.clear();
        host.calibset.Doc(static_cast<int32_t>(c.index)).instanceLevel = c.level;
        eta->Call("DEBSETETA", c.index, "ETA");
        EXPECT_TRUE(host.user.dialogs.empty());
        const auto ends = host.log.Of(ACT_END_ACTION, "ETA");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].index, static_cast<int32_t>(c.index));
    }
    // Nothing stayed in the slot: the next begin asks the level again and opens at level 3.
    host.log.Clear();
    host.calibset.Doc(9).instanceLevel = 3;
    QueueStep([](plat::Dialog&, plat::DialogDriver& driver) { driver.PressOk(); });
    eta->Call("DEBSETLST", 9, "LST");
    EXPECT_EQ(host.log.Count(ACT_GET_INSTANCE_LEVEL), 1u);
    EXPECT_EQ(host.user.dialogs.size(), 1u);
}

TEST_F(EtaTest, ABeginWhileADisplayIsOpenIsRefusedAndTheOpenOneKeepsItsAction)
{
    QueueStep(
        [this](plat::Dialog&, plat::DialogDriver& driver)
        {
            ShowTuningList("LST");
            ShowConfiguration("ETA2");
            driver.PressOk();
        });
    ShowConfiguration("ETA");

    EXPECT_THAT(Messages(), ElementsAre(kBusy, kBusy));
    EXPECT_EQ(host.user.messageBoxes[0].request.style & 0xF0, 0x10u); // the error icon
    EXPECT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_THAT(EndedActions(), ElementsAre("LST", "ETA2", "ETA"));
}

TEST_F(EtaTest, TheDisplayBitStaysUntilTheCancelExportOfThatAction)
{
    eta->cancelAfterEndAction = false;
    QueueStep([](plat::Dialog&, plat::DialogDriver& driver) { driver.PressOk(); });
    ShowConfiguration("ETA");
    // Closed, but not yet cancelled by the host: both displays are refused.
    ShowConfiguration("ETA");
    ShowTuningList("LST");
    EXPECT_EQ(Messages().size(), 2u);
    // Cancels that do not name the open display change nothing.
    eta->Call("RSTSETETA", kIndex, "OTHER");
    eta->Call("RSTSETLST", kIndex, "ETA");
    ShowConfiguration("ETA");
    EXPECT_EQ(Messages().size(), 3u);

    eta->Call("RSTSETETA", kIndex, "ETA");
    QueueStep([](plat::Dialog&, plat::DialogDriver& driver) { driver.PressOk(); });
    ShowConfiguration("ETA");
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(host.user.dialogs.size(), 2u);
}

TEST_F(EtaTest, TheCancelExportClosesTheOpenDisplayOfItsAction)
{
    bool openAfterOtherCancels = false;
    QueueStep(
        [&](plat::Dialog&, plat::DialogDriver& driver)
        {
            eta->Call("RSTSETETA", kIndex, "LST");
            eta->Call("RSTSETLST", kIndex, "LST2");
            openAfterOtherCancels = driver.Open();
            eta->Call("RSTSETLST", kIndex, "LST");
        });
    ShowTuningList("LST");
    // The list's own cancel ended it; nothing else did.
    EXPECT_TRUE(openAfterOtherCancels);
    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].result, plat::IDCANCEL);
    EXPECT_THAT(EndedActions(), ElementsAre("LST"));
}

TEST_F(EtaTest, TheConnectionAndTimerExportsDoNothing)
{
    ShowConfiguration();
    host.log.Clear();
    for (const char* name : {"CONETACMD", "DECETACMD", "TIMETACMD"})
        eta->Call(name, kIndex, "ETA");
    eta->Call("CONETACMD", 2000, "ETA");
    EXPECT_TRUE(host.log.All().empty());
}

} // namespace
} // namespace etam47::test
