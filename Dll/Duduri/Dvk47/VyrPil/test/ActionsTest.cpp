#include "CalAffDialog.h"
#include "CalMapDialog.h"
#include "CalOrdDialog.h"
#include "PilFixture.h"

#include <plat/DialogDriver.h>

#include <gtest/gtest.h>

namespace vyrpil::test
{
namespace
{

using plat::DialogDriver;

const std::string kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

class Actions : public VyrPilTest
{
protected:
    // The user picks an entry of the map dialog's vertical list and presses OK.
    void QueueMapChoice(int vertical)
    {
        host.user.QueueDialog(
            [vertical](DialogDriver& d)
            {
                d.PickComboEntry(IDC_VERTICAL_INPUT, vertical);
                d.PressOk();
            });
    }
    void QueueCancel()
    {
        host.user.QueueDialog([](DialogDriver& d) { d.PressCancel(); });
    }
};

TEST_F(Actions, TargetsOutsideTheModulesOrNotReadyEndTheActionAtOnce)
{
    Build({{.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}});
    host.calibset.At(RecordName(1)).flags = 0;
    std::vector<uint16_t> longer = Record({.word = PILOT_COORDINATE});
    longer.push_back(0);
    longer[0] = 24;
    host.calibset.At(RecordName(2)).value = longer;
    Open();
    Begin("DEBSETPIL", kOrder);
    Begin("DEBSETPIL", MapName(1));
    Begin("DEBSETPIL", ObjectName(2));
    EXPECT_EQ(EndedActions(), (std::vector<std::string>{"ACT_" + std::string(kOrder), "ACT_" + MapName(1),
                                                        "ACT_" + ObjectName(2)}));
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"MACHINE\nModule 1\n" + kNotReceived,
                                        "MACHINE\nModule 2\nCALIBSET MAJOR ERROR\nThis Calibset cannot be "
                                        "used and cannot be saved:\nCommand table format unknown\nAction "
                                        "canceled"}));
    EXPECT_EQ(Count(ACT_WRITE_VALUE, RecordName(1)), 0u);
}

TEST_F(Actions, BeginWhileTheOtherActionRunsIsRefusedAndLeavesItRunning)
{
    Build({{.word = PILOT_COORDINATE}});
    Open();
    pil->cancelAfterEndAction = false;
    QueueCancel();
    Call("DEBORDPIL", "ACT_ORDER");
    Begin("DEBSETPIL", MapName(0));
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"MACHINE\nThis function can not be executed\nAn other action is "
                                       "running on this machine"});
    Call("RSTSETPIL", "ACT_ORDER");
    Begin("DEBSETPIL", MapName(0));
    EXPECT_EQ(Boxes().size(), 2u);

    Call("RSTORDPIL", "ACT_ORDER");
    QueueCancel();
    Begin("DEBSETPIL", MapName(0));
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(EndedActions(), (std::vector<std::string>{"ACT_ORDER", "ACT_" + MapName(0), "ACT_" + MapName(0),
                                                        "ACT_" + MapName(0)}));
}

struct OutcomeCase
{
    const char* what;
    int32_t index;
    bool connected;
    int pick; // the vertical list's entry chosen: 0 keeps the record
    size_t writes;
    std::vector<std::string> transmitted;
};

class SetOutcome : public Actions, public testing::WithParamInterface<OutcomeCase>
{
};

TEST_P(SetOutcome, WritesAndSendsOnlyWhatChanged)
{
    const OutcomeCase& c = GetParam();
    Build({{.word = PILOT_COORDINATE}});
    Open(c.index);
    if (c.connected)
        Connect(c.index);
    QueueMapChoice(c.pick);
    Begin("DEBSETPIL", MapName(0), c.index);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, RecordName(0)), c.writes);
    EXPECT_EQ(Transmitted(), c.transmitted);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_" + MapName(0)});
}

INSTANTIATE_TEST_SUITE_P(Pil, SetOutcome,
                         testing::Values(OutcomeCase{"OkWithoutChange", 8, true, 0, 0, {}},
                                         OutcomeCase{"ChangeOffline", 3, true, 1, 1, {}},
                                         OutcomeCase{"ChangeWithoutMachine", 8, false, 1, 1, {}},
                                         OutcomeCase{"ChangeSent", 8, true, 1, 1, {"PIL_CNF0"}}),
                         [](const testing::TestParamInfo<OutcomeCase>& info) { return info.param.what; });

TEST_F(Actions, OnlyTheChangedRecordsOwnEndOfTransmissionEndsTheAction)
{
    std::vector<ModuleSetup> modules(33, ModuleSetup{.word = PILOT_COORDINATE});
    Build(modules);
    Open();
    Connect();
    pil->transmitAnswer = host::TransmitAnswer::Manual;
    QueueMapChoice(1);
    Begin("DEBSETPIL", MapName(32));
    EXPECT_EQ(Transmitted(), std::vector<std::string>{RecordName(32)});
    Call("FEMSETPIL", RecordName(0));
    Call("ERRSETPIL", RecordName(32));
    Call("ERRSETPIL", "PIL_OTHER");
    EXPECT_TRUE(EndedActions().empty());
    Call("FEMSETPIL", RecordName(32));
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_" + MapName(32)});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Actions, TransferErrorEndsTheActionWithTheRecordsText)
{
    Build({{.word = PILOT_COORDINATE}});
    Open();
    Connect();
    pil->transmitAnswer = host::TransmitAnswer::Manual;
    QueueMapChoice(1);
    Begin("DEBSETPIL", MapName(0));
    host.calibset.At(RecordName(0)).transferError = 3;
    host.calibset.At(RecordName(0)).transferErrorText = "Timeout";
    Call("ERRSETPIL", RecordName(0));
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "MACHINE\nModule 0\nFinal transmission error\nTimeout\nAction aborted"});
    EXPECT_EQ(EndedActions().size(), 1u);
    Call("FEMSETPIL", RecordName(0));
    EXPECT_EQ(EndedActions().size(), 1u);
}

TEST_F(Actions, FailedWriteEndsTheActionOnceAndSendsNothing)
{
    Build({{.word = PILOT_COORDINATE}});
    Open();
    Connect();
    host.faults.Fail(ACT_WRITE_VALUE, host::HOST_ERR_DATA, {RecordName(0)});
    QueueMapChoice(1);
    Begin("DEBSETPIL", MapName(0));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"ACT_" + MapName(0)});
    EXPECT_TRUE(Transmitted().empty());
}

// A change of the edited record while its dialog is open is checked at the cancel.
TEST_F(Actions, ChangeOfTheEditedModuleIsCheckedAtTheCancel)
{
    Build({{.word = PILOT_COORDINATE}});
    Open();
    pil->cancelAfterEndAction = false;
    host.user.QueueDialog(
        [this](DialogDriver& d)
        {
            host.ChangeObject(8, RecordName(0), Record({.word = 0x0003}));
            d.PressCancel();
        });
    Begin("DEBSETPIL", ObjectName(0));
    EXPECT_TRUE(pil->Save(8, kConfig));
    Call("RSTSETPIL", "ACT_" + ObjectName(0));
    EXPECT_FALSE(pil->Save(8, kConfig));
}

TEST_F(Actions, OrderActionRefusalsAndItsTransmission)
{
    Build({{}, {}});
    host.calibset.At(kOrder).value = std::vector<uint16_t>{8, 1, 0, 0};
    Open();
    Call("DEBORDPIL", "ACT_ORDER");
    host.calibset.At(kOrder).value = std::vector<uint16_t>{6, 1, 0};
    host.calibset.At(kOrder).flags = 0;
    pil->Close(8, kConfig);
    Open();
    Call("DEBORDPIL", "ACT_ORDER");
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and "
                                        "cannot be saved:\nCalculation order table format unknown\nAction "
                                        "canceled",
                                        "MACHINE\n" + kNotReceived}));

    host.calibset.At(kOrder).flags = kClassPlus;
    pil->Close(8, kConfig);
    Open();
    Connect();
    host.user.QueueDialog(
        [](DialogDriver& d)
        {
            d.DragRows(IDC_ORDER_LIST, 1, 0);
            d.Click(IDC_ORDER_APPLY);
            d.PressOk();
        });
    Call("DEBORDPIL", "ACT_ORDER");
    EXPECT_EQ(Words16(kOrder), (std::vector<uint16_t>{6, 0, 1}));
    EXPECT_EQ(Transmitted(), std::vector<std::string>{kOrder});
    EXPECT_EQ(EndedActions().size(), 3u);
}

} // namespace
} // namespace vyrpil::test
