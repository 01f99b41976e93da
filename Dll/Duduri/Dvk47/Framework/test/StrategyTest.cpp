// The strategy frame as the host drives it: open, close and save, the change notifications, the
// edit and map actions with their refusals, the write, the transmission and its answers.

#include "FixStrModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fwtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

const std::string kMajor = "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                           "saved:\nStrategy fixture aborted";
const std::string kFormat =
    "CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
    "table format unknown\nAction canceled";
const std::string kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
const std::string kBusy =
    "MACHINE\nThis function can not be executed\nAn other calibration is running on this machine";
constexpr int32_t kInputA = 0x00120034;
const std::vector<uint16_t> kWrongHeader = StrTable({0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}, {2, 3, 4});

class Strategy : public FixStrTest
{
protected:
    // The user picks Input A as the vertical input of the edit dialog, then presses OK.
    void AnswerWithChange()
    {
        Answer(
            plat::IDOK, [](plat::Dialog&, plat::DialogDriver& driver)
            { ASSERT_TRUE(driver.PickComboText(IDC_EDIT_VERTICAL, L"Input A")); });
    }

    void AddInputA() { AddVariable("IN_A", kInputA, kSel, "Input A"); }
};

TEST_F(Strategy, OpenAboveTheTableOnlyEndsTheOpenAndOtherExportsIgnoreIt)
{
    str->Call("RUNSETSTR", 1024, "TAB_STR");
    ASSERT_EQ(host.log.All().size(), 1u);
    EXPECT_EQ(host.log.All()[0].code, ACT_END_ACTION);
    EXPECT_EQ(host.log.All()[0].index, 1024);
    EXPECT_EQ(host.log.All()[0].name, "TAB_STR");

    Forget();
    for (const char* name : {"CLSSETSTR", "SAVSETSTR", "VALSETSTR", "SENSETSTR", "DEBSETSTR", "RSTSETSTR",
                             "FEMSETSTR", "ERRSETSTR", "DEBMAPSTR", "CONSETSTR", "DECSETSTR", "TIMSETSTR"})
        str->Call(name, 1024, "TAB_STR");
    EXPECT_THAT(host.log.All(), IsEmpty());
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
}

TEST_F(Strategy, InstanceLevelTwoLeavesTheSlotEmptyUntilAnOpenSucceeds)
{
    host.calibset.Doc(9).instanceLevel = 2;
    str->Open(9, "TAB_STR");
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_STR"));
    EXPECT_EQ(Checks(), 0u);

    Forget();
    EXPECT_TRUE(str->Save(9, "TAB_STR"));
    EXPECT_THAT(host.log.All(), IsEmpty());

    host.calibset.Doc(9).instanceLevel = 3;
    str->Open(9, "TAB_STR");
    EXPECT_EQ(Checks(), 1u);
    EXPECT_THAT(EndedActions(), IsEmpty());
    // A second open while loaded does nothing.
    Forget();
    str->Open(9, "TAB_STR");
    EXPECT_THAT(host.log.All(), IsEmpty());
}

TEST_F(Strategy, FailedLoadRefusesTheSaveOfItsObjectWithTheMajorError)
{
    host.calibset.userValues.erase("VALUSER_LSTPID");
    str->Open(9, "TAB_STR");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_STR"));
    EXPECT_EQ(Checks(), 0u);

    Forget();
    EXPECT_TRUE(str->Save(9, "OTHER"));
    EXPECT_THAT(host.log.All(), IsEmpty());
    EXPECT_FALSE(str->Save(9, "TAB_STR"));
    EXPECT_THAT(ReportRows(), IsSupersetOf({"CALIBSET MAJOR ERROR", "Strategy fixture aborted"}));
    EXPECT_EQ(plat::FindOpenDialog(IDD_REPORT)->GetWindowText(), L"Strategy fixture errors MACHINE");

    // A begin is refused with the same text, and the next good load clears the failure.
    Forget();
    str->Call("DEBSETSTR", 9, "ACT1");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
    host.calibset.userValues["VALUSER_LSTPID"] = kPid;
    str->Open(9, "TAB_STR");
    EXPECT_TRUE(str->Save(9, "TAB_STR"));
}

TEST_F(Strategy, SaveFollowsTheLastCheckAndCloseKeepsAFaultyVerdict)
{
    struct Case
    {
        const char* what;
        int32_t flags;
        std::vector<uint16_t> body;
        bool saves;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"valid", kClassChecked, StrTable(), true, {}},
        {"not received (class 0)", 0, kWrongHeader, true, {}},
        {"wrong header", kClassChecked, kWrongHeader, false, {"Fixture table header wrong"}},
        {"short table", kClassChecked, {2, 3, 5}, false, {"Fixture table format unknown"}},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_STR").flags = c.flags;
        host.calibset.At("TAB_STR").value = Sized16(c.body);
        str->Open(index, "TAB_STR");
        EXPECT_EQ(str->Save(index, "TAB_STR"), c.saves) << c.what;
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        str->Close(index, "TAB_STR");
        EXPECT_EQ(str->Save(index, "TAB_STR"), c.saves) << c.what;
        if (!c.saves)
        {
            EXPECT_THAT(ReportRows(), IsSupersetOf({"CALIBSET MAJOR ERROR", "Strategy fixture aborted"}))
                << c.what;
        }
        ++index;
    }
}

TEST_F(Strategy, BeginIsRefusedBeforeTheDataAndUntilTheCancelOfTheRunningAction)
{
    struct Case
    {
        const char* what;
        int32_t flags;
        std::vector<uint16_t> body;
        std::vector<std::string> boxes;
        size_t dialogs;
    };
    const std::vector<Case> cases{
        {"not received", 0, StrTable(), {"MACHINE\n" + kNotReceived}, 0},
        {"format unknown", kClassChecked, {2, 3}, {"MACHINE\n" + kFormat}, 0},
        {"faults may be edited", kClassChecked, kWrongHeader, {}, 1},
    };
    str->cancelAfterEndAction = false;
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_STR").flags = c.flags;
        host.calibset.At("TAB_STR").value = Sized16(c.body);
        Open(index);
        str->Call("DEBSETSTR", index, "ACT1");
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_EQ(host.user.dialogs.size(), c.dialogs) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT1")) << c.what;

        // Ended but not cancelled: every begin is refused, the running action keeps its name.
        Forget();
        str->Call("DEBSETSTR", index, "ACT1");
        str->Call("DEBMAPSTR", index, "ACT2");
        str->Call("RSTSETSTR", index, "ACT2");
        str->Call("DEBSETSTR", index, "ACT3");
        EXPECT_THAT(Boxes(), ElementsAre(kBusy, kBusy, kBusy)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT1", "ACT2", "ACT3")) << c.what;

        str->Call("RSTSETSTR", index, "ACT1");
        Forget();
        host.user.QueueDialog([](plat::DialogDriver&) {});
        str->Call("DEBSETSTR", index, "ACT4");
        EXPECT_THAT(EndedActions(), ElementsAre("ACT4")) << c.what;
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        host.user.Clear();
        str->Call("RSTSETSTR", index, "ACT4");
        ++index;
    }
}

TEST_F(Strategy, TableChangesDuringTheDialogAreCheckedOnceAtTheCancel)
{
    Open();
    size_t checksWhileOpen = 0;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&)
           {
               host.ChangeObject(9, "TAB_STR", Sized16(kWrongHeader));
               host.ChangeObject(9, "TAB_STR", Sized16(kWrongHeader));
               checksWhileOpen = Checks();
           });
    str->Call("DEBSETSTR", 9, "ACT1");
    EXPECT_EQ(checksWhileOpen, 0u);
    EXPECT_EQ(Checks(), 1u);
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK).at(0).payload, Block::Int(1));
    EXPECT_THAT(ReportRows(), ElementsAre("Fixture table header wrong"));

    // A notification whose changed flag is down reads nothing.
    Forget();
    host.calibset.At("TAB_STR").changed = false;
    str->Call("VALSETSTR", 9, "TAB_STR");
    EXPECT_EQ(host.log.Codes(), std::vector<int32_t>{ACT_GET_CHANGED_FLAG});
}

TEST_F(Strategy, TheNotificationOfTheModulesOwnUpgradeIsSkippedOnce)
{
    host.calibset.At("TAB_STR").value = Sized16({2, 3, 5, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF});
    str->Open(9, "TAB_STR");
    EXPECT_EQ(Table(), Sized16(StrTable()));
    EXPECT_EQ(host.log.Count(ACT_GET_CHANGED_FLAG), 0u);
    EXPECT_EQ(Checks(), 1u);

    Forget();
    host.ChangeObject(9, "TAB_STR", Sized16(kWrongHeader));
    EXPECT_EQ(Checks(), 1u);
}

TEST_F(Strategy, WatchedObjectChangesDuringTheDialogAreReadButNeverChecked)
{
    Open();
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&) { host.ChangeObject(9, "FIX_INPUTS", int32_t{5}); });
    str->Call("DEBSETSTR", 9, "ACT1");
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "FIX_INPUTS").size(), 1u);
    EXPECT_EQ(Checks(), 0u);

    host.ChangeObject(9, "FIX_INPUTS", int32_t{6});
    EXPECT_EQ(Checks(), 1u);
}

TEST_F(Strategy, OkWritesAChangeAndTransmitsItOnlyToAConnectedMachine)
{
    struct Case
    {
        uint32_t index;
        bool connected;
        bool change;
        size_t writes;
        size_t transmissions;
    };
    const std::vector<Case> cases{
        {9, true, false, 0, 0},  // nothing changed: ended at once
        {5, true, true, 1, 0},   // below 8: no machine
        {10, false, true, 1, 0}, // no connection
        {11, true, true, 1, 1},  // sent, and ended by the end of transmission
    };
    AddInputA();
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_STR").value = Sized16(StrTable());
        Open(c.index);
        if (c.connected)
            Connect(c.index);
        if (c.change)
            AnswerWithChange();
        else
            Answer(plat::IDOK);
        const size_t before = host.Transmissions().size();
        str->Call("DEBSETSTR", c.index, "ACT1");
        EXPECT_EQ(Writes(), c.writes) << c.index;
        EXPECT_EQ(host.Transmissions().size() - before, c.transmissions) << c.index;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT1")) << c.index;
        EXPECT_THAT(host.user.messageBoxes, IsEmpty()) << c.index;
    }
}

TEST_F(Strategy, TransmissionErrorEndsTheActionOnlyWhenTheHostCountsAnError)
{
    str->transmitAnswer = TransmitAnswer::Manual;
    AddInputA();
    Open();
    Connect();
    AnswerWithChange();
    str->Call("DEBSETSTR", 9, "ACT1");
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_THAT(EndedActions(), IsEmpty());

    str->Call("ERRSETSTR", 9, "TAB_STR");
    str->Call("ERRSETSTR", 9, "MAP_A");
    str->Call("FEMSETSTR", 9, "MAP_A");
    EXPECT_THAT(EndedActions(), IsEmpty());
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());

    host.calibset.At("TAB_STR").transferError = 2;
    host.calibset.At("TAB_STR").transferErrorText = "Line lost";
    str->Call("ERRSETSTR", 9, "TAB_STR");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nFinal transmission error\nLine lost\nAction aborted"));
    EXPECT_EQ(host.user.messageBoxes[0].request.style & plat::MB_ICONERROR, plat::MB_ICONERROR);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
    str->Call("FEMSETSTR", 9, "TAB_STR");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
}

TEST_F(Strategy, FailedWriteEndsTheActionOnceAndSendsNothing)
{
    AddInputA();
    Open();
    Connect();
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_TRANSFER, {std::string("TAB_STR"), true});
    AnswerWithChange();
    str->Call("DEBSETSTR", 9, "ACT1");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll transfert error"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_EQ(Table(), Sized16(StrTable()));
}

TEST_F(Strategy, MapActionWorksOnlyOnAMapOfTheModule)
{
    Open();
    str->Call("DEBMAPSTR", 9, "MAPACT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll target error"));
    host.calibset.actionTargets["MAPACT"] = "MAP_ELSE";
    str->Call("DEBMAPSTR", 9, "MAPACT");
    EXPECT_THAT(EndedActions(), ElementsAre("MAPACT", "MAPACT"));
    EXPECT_THAT(host.user.dialogs, IsEmpty());

    Forget();
    host.calibset.actionTargets["MAPACT"] = "MAP_B";
    std::wstring caption;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog& dialog, plat::DialogDriver&) { caption = dialog.GetWindowText(); });
    str->Call("DEBMAPSTR", 9, "MAPACT");
    EXPECT_EQ(caption, L"Title of MAP_B MACHINE");
    EXPECT_THAT(EndedActions(), ElementsAre("MAPACT"));
}

TEST_F(Strategy, MapActionRefusalsCarryTheMapTitle)
{
    host.calibset.At("TAB_STR").flags = 0;
    Open();
    host.calibset.actionTargets["MAPACT"] = "MAP_A";
    str->Call("DEBMAPSTR", 9, "MAPACT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nTitle of MAP_A\n" + kNotReceived));

    // Without a title the line is left out.
    Forget();
    host.faults.Fail(ACT_GET_VARIABLE_TEXT, HOST_ERR_DATA, {std::string("MAP_A"), true});
    str->Call("DEBMAPSTR", 9, "MAPACT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll data error", "MACHINE\n" + kNotReceived));
    EXPECT_THAT(EndedActions(), ElementsAre("MAPACT"));
}

} // namespace
} // namespace fwtest
