// The action protocol as the host drives it: open, close and save, change notifications, begin
// with its refusals, the transmission decision, end of transmission, errors, cancel and reset.

#include "FixModule.h"

#include <plat/DialogDriver.h>
#include <plat/ListView.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fwtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

const std::string kMajor =
    "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nFixture aborted";
const std::string kBusy =
    "MACHINE\nThis function can not be executed\nAn other action is running on this machine";

constexpr uint32_t kEditDialog = 2000;
constexpr uint32_t kReport = 1010;

// The fixture's table: word 1 its verdict, word 2 whether an edit wants a machine reset.
std::vector<uint16_t> Table(uint16_t verdict, uint16_t reset = 0)
{
    return {verdict, reset};
}

class Protocol : public FixModTest
{
protected:
    void SetUp() override
    {
        FixModTest::SetUp();
        AddTable("TAB", Table(0));
        AddScalar("ENGINE_RPMMES_0", 0);
        AddScalar("VSYS_RSTMAC", 0);
        fix->Watch("TAB", "VALSETFIX");
        fix->Watch("FIX_WATCHED", "VALSETFIX");
    }

    void Open(uint32_t index = 9)
    {
        fix->Open(index, "TAB");
        Forget();
    }

    void Connect(uint32_t index = 9) { host.calibset.Doc(static_cast<int32_t>(index)).connection = 1; }

    // The user presses OK (or Cancel) in the next edit dialog, after doing `meanwhile`.
    void Answer(int button, std::function<void()> meanwhile = {})
    {
        host.user.QueueDialog(
            [button, meanwhile](plat::DialogDriver& dialog)
            {
                if (meanwhile)
                    meanwhile();
                dialog.Click(button);
            });
    }

    size_t Checks() const { return host.log.Count(ACT_SET_ERROR_MARK); }

    std::vector<std::string> EndedActions() const
    {
        std::vector<std::string> names;
        for (const auto& request : host.log.Of(ACT_END_ACTION))
            names.push_back(request.name);
        return names;
    }

    std::vector<uint32_t> Dialogs() const
    {
        std::vector<uint32_t> ids;
        for (const auto& dialog : host.user.dialogs)
            ids.push_back(dialog.templateId);
        return ids;
    }

    std::vector<std::string> ReportRows() const
    {
        std::vector<std::string> rows;
        plat::Dialog* report = plat::FindOpenDialog(kReport);
        auto* list = report ? report->Find<plat::ListView>(1001) : nullptr;
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(plat::WideToAnsi(list->GetItemText(i, 0)));
        return rows;
    }
};

TEST_F(Protocol, OpenChecksAndShowsTheReportOfAFaultyConfiguration)
{
    host.calibset.At("TAB").value = Sized16(Table(3));
    fix->Open(9, "TAB");
    EXPECT_EQ(Checks(), 1u);
    plat::Dialog* report = plat::FindOpenDialog(kReport);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->IsWindowVisible());
    EXPECT_EQ(report->GetWindowText(), L"Fixture configuration errors MACHINE");
    EXPECT_THAT(host.log.Of(ACT_END_ACTION), IsEmpty());

    // The save shows the report and refuses; the close keeps the verdict for later saves.
    Forget();
    EXPECT_FALSE(fix->Save(9, "TAB"));
    EXPECT_EQ(host.log.Of(ACT_SET_SAVE_STATUS).at(0).payload, Block::Int(SAVE_REFUSED));
    fix->Close(9, "TAB");
    EXPECT_EQ(plat::FindOpenDialog(kReport), nullptr);
    EXPECT_FALSE(fix->Save(9, "TAB"));
    EXPECT_THAT(ReportRows(), IsSupersetOf({"CALIBSET MAJOR ERROR", "Fixture aborted"}));
}

TEST_F(Protocol, ValidConfigurationSavesWithoutRequest)
{
    Open();
    EXPECT_TRUE(fix->Save(9, "TAB"));
    EXPECT_TRUE(fix->Save(9, "OTHER"));
    EXPECT_EQ(host.log.Count(ACT_SET_SAVE_STATUS), 0u);
    fix->Close(9, "OTHER");
    EXPECT_TRUE(fix->Save(9, "TAB"));
}

TEST_F(Protocol, FailedOpenRefusesEverySaveWithTheMajorError)
{
    host.faults.Fail(ACT_READ_VALUE, 2, {std::string("TAB"), true});
    fix->Open(9, "TAB");
    EXPECT_EQ(Boxes().back(), kMajor);
    EXPECT_THAT(EndedActions(), ElementsAre("TAB"));

    Forget();
    EXPECT_FALSE(fix->Save(9, "TAB"));
    EXPECT_THAT(ReportRows(), IsSupersetOf({"CALIBSET MAJOR ERROR", "Fixture aborted"}));
    EXPECT_FALSE(fix->Save(9, "TAB"));
    EXPECT_EQ(host.log.Count(ACT_SET_SAVE_STATUS), 2u);

    // A begin on the instance that failed to load is refused with the same text.
    Forget();
    fix->Call("DEBSETFIX", 9, "ACT1");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));

    // The next open that succeeds clears the failure.
    fix->Open(9, "TAB");
    EXPECT_TRUE(fix->Save(9, "TAB"));
}

TEST_F(Protocol, ChangeNotificationsRecheckOnlyRealChangesOfWatchedObjects)
{
    Open();
    host.ChangeObject(9, "TAB", Sized16(Table(4)));
    EXPECT_EQ(Checks(), 1u);
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK).at(0).payload, Block::Int(1));

    // Unchanged, unwatched, or a failed changed-flag request: no check.
    Forget();
    host.calibset.At("TAB").changed = false;
    fix->Call("VALSETFIX", 9, "TAB");
    fix->Call("VALSETFIX", 9, "ELSEWHERE");
    host.faults.Fail(ACT_GET_CHANGED_FLAG, 1, {std::string("TAB"), true});
    host.calibset.At("TAB").changed = true;
    fix->Call("VALSETFIX", 9, "TAB");
    EXPECT_EQ(Checks(), 0u);
    EXPECT_EQ(host.log.Count(ACT_GET_CHANGED_FLAG), 2u);
}

TEST_F(Protocol, OkOnAnIndexBelowEightWritesAndEndsAtOnce)
{
    Open(5);
    Connect(5);
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 5, "ACT1");
    EXPECT_EQ(host.log.Count(ACT_WRITE_VALUE), 1u);
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
    // The notification of the module's own write is ignored once.
    EXPECT_EQ(host.log.Count(ACT_GET_CHANGED_FLAG), 0u);
}

TEST_F(Protocol, OkWithAConnectedMachineTransmitsThenEnds)
{
    Open();
    Connect();
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 9, "ACT1");
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, "TAB");
    EXPECT_EQ(host.Transmissions()[0].mode, -1);
    // The host answered with FEMSETFIX, the module ended the action, the host cancelled it.
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
    Answer(plat::IDCANCEL);
    fix->Call("DEBSETFIX", 9, "ACT2");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1", "ACT2"));
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
}

TEST_F(Protocol, NoMachineOrAFailedConnectionRequestEndsWithoutTransmission)
{
    Open();
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 9, "ACT1");
    host.faults.Fail(ACT_GET_CONNECTION_STATE, 1, {std::nullopt, true});
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 9, "ACT2");
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1", "ACT2"));
}

TEST_F(Protocol, BeginWhileAnotherActionRunsIsRefusedAndLeavesItAlone)
{
    Open();
    Connect();
    Answer(plat::IDOK, [this] { fix->Call("DEBSETFIX", 9, "ACT2"); });
    fix->Call("DEBSETFIX", 9, "ACT1");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    EXPECT_EQ(host.user.messageBoxes.at(0).request.style & plat::MB_ICONMASK, plat::MB_ICONERROR);
    // The refusal ended ACT2 only; ACT1 went on to its transmission and its own end.
    EXPECT_THAT(EndedActions(), ElementsAre("ACT2", "ACT1"));
    EXPECT_EQ(host.Transmissions().size(), 1u);
    EXPECT_THAT(Dialogs(), ElementsAre(kEditDialog));
}

TEST_F(Protocol, BeginAfterAnEndedActionWaitsForTheHostsCancel)
{
    fix->cancelAfterEndAction = false;
    Open();
    Answer(plat::IDCANCEL);
    fix->Call("DEBSETFIX", 9, "ACT1");
    fix->Call("DEBSETFIX", 9, "ACT2");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1", "ACT2"));

    // A cancel naming another action changes nothing; the right one frees the instance.
    fix->Call("RSTSETFIX", 9, "ACT2");
    fix->Call("DEBSETFIX", 9, "ACT3");
    EXPECT_EQ(Boxes().size(), 2u);
    fix->Call("RSTSETFIX", 9, "ACT1");
    Answer(plat::IDCANCEL);
    fix->Call("DEBSETFIX", 9, "ACT4");
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_THAT(Dialogs(), ElementsAre(kEditDialog, kEditDialog));
}

TEST_F(Protocol, ReopenDuringAnActionLeavesItRunningUntilItsCancel)
{
    fix->cancelAfterEndAction = false;
    Open();
    Answer(plat::IDCANCEL);
    fix->Call("DEBSETFIX", 9, "ACT1");
    fix->Close(9, "TAB");
    fix->Open(9, "TAB");
    Forget();

    fix->Call("DEBSETFIX", 9, "ACT2");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    host.ChangeObject(9, "TAB", Sized16(Table(2)));
    EXPECT_EQ(Checks(), 0u);
    fix->Call("RSTSETFIX", 9, "ACT1");
    EXPECT_EQ(Checks(), 1u);
    Answer(plat::IDCANCEL);
    fix->Call("DEBSETFIX", 9, "ACT3");
    EXPECT_THAT(Dialogs(), ElementsAre(kEditDialog, kEditDialog));
}

TEST_F(Protocol, CancelEndsTheOpenDialogWhichEndsTheAction)
{
    Open();
    Connect();
    host.user.QueueDialog([this](plat::DialogDriver&) { fix->Call("RSTSETFIX", 9, "ACT1"); });
    fix->Call("DEBSETFIX", 9, "ACT1");
    EXPECT_EQ(host.log.Count(ACT_WRITE_VALUE), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
    EXPECT_EQ(plat::FindOpenDialog(kEditDialog), nullptr);
}

TEST_F(Protocol, ChangesDuringAnActionAreCheckedOnceAtTheCancel)
{
    Open();
    fix->cancelAfterEndAction = false;
    Answer(plat::IDCANCEL,
           [this]
           {
               host.ChangeObject(9, "TAB", Sized16(Table(2)));
               host.ChangeObject(9, "TAB", Sized16(Table(3)));
           });
    fix->Call("DEBSETFIX", 9, "ACT1");
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE, "TAB").size(), 2u);
    EXPECT_EQ(Checks(), 0u);
    fix->Call("RSTSETFIX", 9, "ACT1");
    EXPECT_EQ(Checks(), 1u);
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK).at(0).payload, Block::Int(1));
}

TEST_F(Protocol, DataNotReadyRefusesTheAction)
{
    const std::pair<uint16_t, std::string> cases[] = {
        {0xFFFE,
         "MACHINE\nThe data to be tuned has not been received from the machine\n\nThe setting can not be "
         "done yet"},
        {0xFFFF,
         "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nFixture table "
         "format unknown\nAction canceled"},
    };
    uint32_t index = 9;
    for (const auto& [verdict, message] : cases)
    {
        host.calibset.At("TAB").value = Sized16(Table(verdict));
        Open(index);
        fix->Call("DEBSETFIX", index, "ACT1");
        EXPECT_THAT(Boxes(), ElementsAre(message));
        EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
        EXPECT_THAT(Dialogs(), IsEmpty());
        ++index;
    }
}

TEST_F(Protocol, WantedResetWithTheEngineRunningIsNoticedAndStillMade)
{
    host.calibset.At("TAB").value = Sized16(Table(0, 1));
    host.calibset.At("ENGINE_RPMMES_0").value = 1200;
    Open();
    Connect();
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 9, "ACT1");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nThe machine must be switched off and engine stopped to activate this "
                            "configuration"));
    EXPECT_EQ(host.user.messageBoxes.at(0).request.style & plat::MB_ICONMASK, plat::MB_ICONINFORMATION);
    ASSERT_EQ(host.Transmissions().size(), 2u);
    EXPECT_EQ(host.Transmissions()[1].name, "VSYS_RSTMAC");
    EXPECT_EQ(host.Transmissions()[1].mode, -1);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
}

TEST_F(Protocol, ResetQuestionDecidesTheReset)
{
    host.calibset.At("TAB").value = Sized16(Table(0, 1));
    for (int answer : {plat::IDNO, plat::IDYES})
    {
        const uint32_t index = answer == plat::IDNO ? 9 : 10;
        Open(index);
        Connect(index);
        host.user.QueueAnswer(answer);
        Answer(plat::IDOK);
        fix->Call("DEBSETFIX", index, "ACT1");
        const auto& box = host.user.messageBoxes.at(0).request;
        EXPECT_EQ(box.style & plat::MB_TYPEMASK, plat::MB_YESNO);
        EXPECT_EQ(box.style & plat::MB_ICONMASK, plat::MB_ICONQUESTION);
        const bool reset = host.Transmissions().back().name == "VSYS_RSTMAC";
        EXPECT_EQ(reset, answer == plat::IDYES);
        EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
        Forget();
    }
}

TEST_F(Protocol, FailedResetIsReported)
{
    host.calibset.At("TAB").value = Sized16(Table(0, 1));
    Open();
    Connect();
    host.faults.Fail(ACT_TRANSMIT, 5, {std::string("VSYS_RSTMAC")});
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 9, "ACT1");
    EXPECT_THAT(Boxes(),
                ElementsAre(::testing::HasSubstr("Do you want"),
                            "MACHINE\nAction canceled\nDll transfert error",
                            "MACHINE\nMachine reset failed\nSorry, you have to switch off machine by hand"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
}

TEST_F(Protocol, TransmissionErrorWithoutErrorLeavesTheActionRunning)
{
    Open();
    Connect();
    fix->transmitAnswer = TransmitAnswer::Manual;
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 9, "ACT1");
    fix->Call("ERRSETFIX", 9, "TAB");
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
    EXPECT_THAT(EndedActions(), IsEmpty());

    // A real error: the message with the host's text, then the end of the action; the end of
    // transmission that follows for the same object is not the action's any more.
    host.calibset.At("TAB").transferError = 3;
    host.calibset.At("TAB").transferErrorText = "Timeout";
    fix->Call("ERRSETFIX", 9, "TAB");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nFinal transmission error\nTimeout\nAction aborted"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
    fix->Call("FEMSETFIX", 9, "TAB");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
}

TEST_F(Protocol, TransmissionErrorWithoutItsTextDropsTheLine)
{
    Open();
    Connect();
    fix->transmitAnswer = TransmitAnswer::Manual;
    Answer(plat::IDOK);
    fix->Call("DEBSETFIX", 9, "ACT1");
    host.calibset.At("TAB").transferError = 1;
    host.faults.Fail(ACT_GET_TRANSFER_ERROR_TEXT, 2);
    fix->Call("ERRSETFIX", 9, "OTHER");
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
    fix->Call("ERRSETFIX", 9, "TAB");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll target error",
                                     "MACHINE\nFinal transmission error\nAction aborted"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT1"));
}

} // namespace
} // namespace fwtest
