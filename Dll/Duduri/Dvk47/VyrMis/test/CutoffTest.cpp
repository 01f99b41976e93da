// The deceleration cutoff action through the exports: creation, refusals, the dialog, the write
// and the transmission to a connected machine.
#include "MisFixture.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace mistest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Cutoff = MisTest;

TEST_F(Cutoff, BeginThatCannotCreateItsInstanceOnlyEndsWithThePassedName)
{
    mis->Call("DEBSETCUT", 1024, "CUT_ABOVE");
    host.faults.Fail(ACT_GET_MACHINE_NAME, HOST_ERR_DATA, {std::nullopt, true});
    mis->Call("DEBSETCUT", kMachine, "CUT_NONAME");
    EXPECT_THAT(EndedActions(), ElementsAre("CUT_ABOVE", "CUT_NONAME"));
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll data error"));
    EXPECT_EQ(host.log.Count(ACT_GET_INSTANCE_LEVEL), 0u);
    EXPECT_EQ(host.log.Count(ACT_READ_VALUE), 0u);
    EXPECT_THAT(host.user.dialogs, IsEmpty());

    // The slot stayed empty: the next begin creates the instance and runs.
    Answer(plat::IDCANCEL);
    mis->Call("DEBSETCUT", kMachine, "CUT_AGAIN");
    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].caption, L"Deceleration cutoff setting MACHINE");
}

TEST_F(Cutoff, DialogShowsTheStoredTypeByItsTwoLowBitsAndWritesThePick)
{
    struct Case
    {
        int32_t stored;
        int shown;
        int pick; // -1: none
        int32_t written;
    };
    const std::vector<Case> cases{
        {6, 2, -1, 2}, {3, 3, -1, 3}, {-1, 3, 1, 1}, {2, 2, 0, 0}, {5, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        host.calibset.At(CUTOFF_ITEM).value = c.stored;
        Answer(plat::IDOK,
               [&](plat::Dialog& dialog, plat::DialogDriver& driver)
               {
                   EXPECT_THAT(Entries(dialog, IDC_CUTOFF_TYPE),
                               ElementsAre(L"NO CUTOFF", L"INJECTION", L"IGNITION", L"INJECTION+IGNITION"));
                   EXPECT_EQ(Selected(dialog, IDC_CUTOFF_TYPE), c.shown) << c.stored;
                   EXPECT_EQ(dialog.GetDlgItemText(IDC_CUTOFF_NOTE).rfind(L"Select the target", 0), 0u);
                   EXPECT_TRUE(c.pick < 0 || driver.PickComboEntry(IDC_CUTOFF_TYPE, c.pick));
                   EXPECT_TRUE(driver.CloseComboWithoutPick(IDC_CUTOFF_TYPE));
               });
        mis->Call("DEBSETCUT", 5, "CUT");
        EXPECT_EQ(StoredCutoff(), c.written) << c.stored;
    }
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
}

TEST_F(Cutoff, OkGoesToTheMachineOnlyFromIndexEightAndConnected)
{
    struct Case
    {
        uint32_t index;
        bool connected;
        size_t transmissions;
    };
    const std::vector<Case> cases{{0, true, 0}, {7, true, 0}, {9, false, 0}, {10, true, 1}};
    for (const Case& c : cases)
    {
        host.log.Clear();
        if (c.connected)
            Connect(c.index);
        const size_t before = host.Transmissions().size();
        Answer(plat::IDOK,
               [](plat::Dialog&, plat::DialogDriver& driver) { driver.PickComboEntry(IDC_CUTOFF_TYPE, 3); });
        mis->Call("DEBSETCUT", c.index, "CUT");
        EXPECT_EQ(Writes(CUTOFF_ITEM), 1u) << c.index;
        EXPECT_EQ(host.Transmissions().size() - before, c.transmissions) << c.index;
        // The host answers a transmission with FEMSETCUT, which ends the action.
        EXPECT_THAT(EndedActions(), ElementsAre("CUT")) << c.index;
    }
    EXPECT_EQ(StoredCutoff(), 3);
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
}

TEST_F(Cutoff, TransmissionEndsOnlyByItsOwnItemOrACountedError)
{
    mis->transmitAnswer = TransmitAnswer::Manual;
    Connect();
    Answer(plat::IDOK);
    mis->Call("DEBSETCUT", kMachine, "CUT");
    ASSERT_EQ(host.Transmissions().size(), 1u);

    mis->Call("FEMSETCUT", kMachine, "OTHER_ITEM");
    mis->Call("ERRSETCUT", kMachine, CUTOFF_ITEM);
    EXPECT_THAT(EndedActions(), IsEmpty());

    // A second begin meanwhile is refused under its own name; the running action keeps its own.
    mis->Call("DEBSETCUT", kMachine, "CUT_SECOND");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nThis function can not be executed\nAn other action is running "
                                     "on this machine"));
    EXPECT_THAT(EndedActions(), ElementsAre("CUT_SECOND"));

    host.calibset.At(CUTOFF_ITEM).transferError = 1;
    host.calibset.At(CUTOFF_ITEM).transferErrorText = "Line lost";
    mis->Call("ERRSETCUT", kMachine, CUTOFF_ITEM);
    EXPECT_EQ(Boxes().back(), "MACHINE\nFinal transmission error\nLine lost\nAction aborted");
    EXPECT_THAT(EndedActions(), ElementsAre("CUT_SECOND", "CUT"));
    mis->Call("FEMSETCUT", kMachine, CUTOFF_ITEM);
    EXPECT_THAT(EndedActions(), ElementsAre("CUT_SECOND", "CUT"));
}

TEST_F(Cutoff, CancelEndsAnOpenDialogAndDropsAWaitingTransmission)
{
    mis->cancelAfterEndAction = false;
    mis->transmitAnswer = TransmitAnswer::Manual;
    Connect();
    Answer(0,
           [&](plat::Dialog&, plat::DialogDriver& driver)
           {
               driver.PickComboEntry(IDC_CUTOFF_TYPE, 0);
               mis->Call("RSTSETCUT", kMachine, "OTHER");
               EXPECT_TRUE(driver.Open());
               mis->Call("RSTSETCUT", kMachine, "CUT");
               EXPECT_FALSE(driver.Open());
           });
    mis->Call("DEBSETCUT", kMachine, "CUT");
    EXPECT_THAT(EndedActions(), ElementsAre("CUT"));
    EXPECT_EQ(Writes(CUTOFF_ITEM), 0u);

    host.log.Clear();
    Answer(plat::IDOK);
    mis->Call("DEBSETCUT", kMachine, "CUT2");
    ASSERT_EQ(host.Transmissions().size(), 1u);
    mis->Call("RSTSETCUT", kMachine, "CUT2");
    mis->Call("FEMSETCUT", kMachine, CUTOFF_ITEM);
    EXPECT_THAT(EndedActions(), IsEmpty());
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
}

TEST_F(Cutoff, ItemMissingOrNotReceivedEndsTheActionBeforeTheDialog)
{
    host.calibset.At(CUTOFF_ITEM).flags = 0;
    mis->Call("DEBSETCUT", kMachine, "CUT_NOT_RECEIVED");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nThe data to be tuned has not been received from the machine\n\n"
                            "The setting can not be done yet"));

    host.calibset.At(CUTOFF_ITEM).flags = kClassOne;
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TARGET, {std::string(CUTOFF_ITEM), true});
    mis->Call("DEBSETCUT", kMachine, "CUT_UNREAD");
    EXPECT_EQ(Boxes().back(), "MACHINE\nAction canceled\nDll target error");

    host.faults.Fail(ACT_GET_VARIABLE_ID, HOST_ERR_TARGET, {std::string(CUTOFF_ITEM)});
    mis->Call("DEBSETCUT", kMachine, "CUT_MISSING");
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_THAT(EndedActions(), ElementsAre("CUT_NOT_RECEIVED", "CUT_UNREAD", "CUT_MISSING"));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(Cutoff, FailedWriteEndsTheActionOnceAndTransmitsNothing)
{
    Connect();
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_TRANSFER, {std::string(CUTOFF_ITEM), true});
    Answer(plat::IDOK,
           [](plat::Dialog&, plat::DialogDriver& driver) { driver.PickComboEntry(IDC_CUTOFF_TYPE, 2); });
    mis->Call("DEBSETCUT", kMachine, "CUT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll transfert error"));
    EXPECT_THAT(EndedActions(), ElementsAre("CUT"));
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);
    EXPECT_EQ(StoredCutoff(), 1);
}

} // namespace
} // namespace mistest
