#include "CmdFixture.h"

#include "CalAffDialog.h"
#include "CalCtoDialog.h"
#include "CalMapDialog.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/DialogDriver.h>

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

constexpr const char* kRevAction = "CTO_TAB_CMD_0";
constexpr const char* kEditAction = "EDIT_OUTPUT";
constexpr const char* kClampAction = "CLAMP_MAP";
constexpr const char* kMap = "MAP_CMD_0";

class ActionsTest : public VyrCmdTest
{
protected:
    void SetUp() override
    {
        VyrCmdTest::SetUp();
        cmd->DeclareBegin("CTOSETCMD");
        cmd->DeclareBegin("NORSETCMD");
        host.calibset.actionTargets[kEditAction] = DescriptionName(0);
        host.calibset.actionTargets[kClampAction] = kMap;
    }

    // One output, free to become the rev counter.
    void OpenOne(int32_t index, OutputSpec spec = {})
    {
        Build({spec});
        Open(index);
        host.log.Clear();
        host.user.messageBoxes.clear();
    }

    // The user picks a pulse count (entry 3: four pulses) and presses OK.
    void PickFourPulses()
    {
        host.user.QueueDialog(
            [](plat::DialogDriver& user)
            {
                user.PickComboEntry(IDC_PULSE_LIST, 3);
                user.PressOk();
            });
    }

    std::vector<std::string> EndActionsFrom(const std::string& exportName) const
    {
        std::vector<std::string> names;
        for (const host::Request& r : host.log.Of(ACT_END_ACTION))
            if (r.exportName == exportName)
                names.push_back(r.name);
        return names;
    }

    std::vector<std::string> Transmitted() const
    {
        std::vector<std::string> names;
        for (const host::Transmission& t : host.Transmissions())
            names.push_back(t.name + " " + std::to_string(t.mode));
        return names;
    }

    size_t Writes(const std::string& name) const { return Count(ACT_WRITE_VALUE, name); }
};

TEST_F(ActionsTest, CancelDuringTheDialogEndsTheActionOnceAndWritesNothing)
{
    OpenOne(8);
    host.user.QueueDialog([&](plat::DialogDriver&) { cmd->Call("RSTSETCMD", 8, kEditAction); });
    cmd->Call("DEBSETCMD", 8, kEditAction);

    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].templateId, 1013u);
    EXPECT_EQ(host.user.dialogs[0].caption, L"Output 1 MACHINE");
    EXPECT_EQ(host.user.dialogs[0].result, plat::IDCANCEL);
    EXPECT_THAT(EndActionsFrom("DEBSETCMD"), ElementsAre(kEditAction));
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 1u);
    EXPECT_EQ(Writes(TableName(0)), 0u);
    // The action is over: the next begin is accepted.
    host.user.QueueDialog([](plat::DialogDriver& user) { user.PressCancel(); });
    cmd->Call("DEBSETCMD", 8, kEditAction);
    EXPECT_EQ(host.user.dialogs.size(), 2u);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(ActionsTest, ChangeDuringTheDialogIsCheckedWhenTheActionEnds)
{
    Build({{}, {}});
    cmd->Watch(TableName(1), "VALSETCMD");
    Open(8);
    const std::wstring fault = L"Parametric value out off limits";
    std::vector<std::wstring> rowsDuringDialog;
    host.user.QueueDialog(
        [&](plat::DialogDriver& user)
        {
            host.ChangeObject(8, TableName(1), Record(0x2000, 0, 5));
            rowsDuringDialog = ReportRows();
            user.PressCancel();
        });
    cmd->Call("DEBSETCMD", 8, kEditAction);

    EXPECT_THAT(rowsDuringDialog, ::testing::Not(::testing::Contains(fault)));
    EXPECT_THAT(ReportRows(), ::testing::Contains(fault));
}

TEST_F(ActionsTest, OkBelowIndex8WritesTheRecordAndSendsNothing)
{
    OpenOne(5);
    PickFourPulses();
    cmd->Call("CTOSETCMD", 5, kRevAction);

    const std::vector<uint16_t> record = Words16(TableName(0));
    EXPECT_EQ(record[6], 0x3001);
    EXPECT_EQ(record[16], 4);
    EXPECT_EQ(Writes(TableName(0)), 1u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndActionsFrom("CTOSETCMD"), ElementsAre(kRevAction));
}

TEST_F(ActionsTest, OkThatChangesNothingEndsWithoutWritingOrSending)
{
    host.calibset.Doc(8).connection = 1;
    Build({{.code = 0x3001, .mode = 0x8000, .parameter = 4}});
    // The rev counter as the dialog stores it: no scale inputs.
    auto& record = std::get<std::vector<uint16_t>>(host.calibset.At(TableName(0)).value);
    for (size_t high : {9, 11, 13, 15})
        record[high] = 0xFFFF;
    Open(8);
    host.log.Clear();
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);

    EXPECT_EQ(Writes(TableName(0)), 0u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndActionsFrom("CTOSETCMD"), ElementsAre(kRevAction));
}

TEST_F(ActionsTest, ConnectedMachineReceivesTheRecordAndItsEndOfTransmissionEndsTheAction)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);

    EXPECT_THAT(Transmitted(), ElementsAre(TableName(0) + " -1"));
    EXPECT_THAT(EndActionsFrom("CTOSETCMD"), IsEmpty());
    EXPECT_THAT(EndActionsFrom("FEMSETCMD"), ElementsAre(kRevAction));
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 1u);
}

TEST_F(ActionsTest, EndOfTransmissionOfAnotherObjectLeavesTheActionRunning)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    cmd->transmitAnswer = host::TransmitAnswer::Manual;
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);

    cmd->Call("FEMSETCMD", 8, kSummary);
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 0u);
    cmd->Call("FEMSETCMD", 8, TableName(0));
    EXPECT_THAT(EndActionsFrom("FEMSETCMD"), ElementsAre(kRevAction));
}

TEST_F(ActionsTest, ActionEndsOnceEveryWrittenOutputIsTransmitted)
{
    host.calibset.Doc(8).connection = 1;
    // Twins whose pairing writes both records.
    Build({{.allowed = kTwinCodes, .twin = 1}, {.allowed = kTwinCodes, .twin = 0}});
    Open(8);
    cmd->transmitAnswer = host::TransmitAnswer::Manual;
    host.user.QueueDialog(
        [](plat::DialogDriver& user)
        {
            auto* types = user.Control<plat::ComboBox>(IDC_PWM_TYPES);
            ASSERT_NE(types, nullptr);
            const int partner =
                types->FindStringExact(-1, L"Motorised throttle twin positive asynchronous output (bank 1)");
            ASSERT_GT(partner, 0);
            user.PickComboEntry(IDC_PWM_TYPES, partner);
            user.PressOk();
        });
    cmd->Call("DEBSETCMD", 8, kEditAction);

    EXPECT_THAT(Transmitted(), ElementsAre(TableName(0) + " -1", TableName(1) + " -1"));
    cmd->Call("FEMSETCMD", 8, TableName(1));
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 0u);
    cmd->Call("FEMSETCMD", 8, TableName(0));
    EXPECT_THAT(EndActionsFrom("FEMSETCMD"), ElementsAre(kEditAction));
}

TEST_F(ActionsTest, TransmissionErrorShowsTheHostsTextAndEndsTheAction)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    host::Object& table = host.calibset.At(TableName(0));
    table.transferError = 3;
    table.transferErrorText = "Checksum refused";
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);

    EXPECT_THAT(Messages(),
                ElementsAre(L"MACHINE\nFinal transmission error\nChecksum refused\nAction aborted"));
    EXPECT_EQ(host.user.messageBoxes[0].request.style & 0xF0, plat::MB_ICONERROR);
    EXPECT_THAT(EndActionsFrom("ERRSETCMD"), ElementsAre(kRevAction));
}

TEST_F(ActionsTest, TransmissionErrorWithoutErrorLeavesTheActionRunning)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    cmd->transmitAnswer = host::TransmitAnswer::Manual;
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);

    cmd->Call("ERRSETCMD", 8, TableName(0));
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 0u);
    cmd->Call("FEMSETCMD", 8, TableName(0));
    EXPECT_THAT(EndActionsFrom("FEMSETCMD"), ElementsAre(kRevAction));
}

TEST_F(ActionsTest, FailedWriteEndsTheActionOnceAndSendsNothing)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    host.faults.Fail(ACT_WRITE_VALUE, host::HOST_ERR_DATA, {.name = TableName(0)});
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);

    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nDll data error"));
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 1u);
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);
    EXPECT_EQ(Words16(TableName(0))[6], 0x0001);
}

TEST_F(ActionsTest, BeginBeforeTheHostsCancelIsRefusedAsBusy)
{
    cmd->cancelAfterEndAction = false; // the host is slow to cancel
    OpenOne(5);
    PickFourPulses();
    cmd->Call("CTOSETCMD", 5, kRevAction);
    ASSERT_THAT(EndActionsFrom("CTOSETCMD"), ElementsAre(kRevAction));

    cmd->Call("DEBSETCMD", 5, kEditAction);
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nThis function can not be executed\nAn other action is "
                                        L"running on this machine"));
    EXPECT_THAT(EndActionsFrom("DEBSETCMD"), ElementsAre(kEditAction));
    EXPECT_EQ(host.user.dialogs.size(), 1u);

    // The cancel of another name leaves the action running; its own name releases it.
    cmd->Call("RSTSETCMD", 5, kEditAction);
    host.user.QueueDialog([](plat::DialogDriver& user) { user.PressCancel(); });
    cmd->Call("DEBSETCMD", 5, kEditAction);
    EXPECT_EQ(host.user.dialogs.size(), 1u);
    cmd->Call("RSTSETCMD", 5, kRevAction);
    cmd->Call("DEBSETCMD", 5, kEditAction);
    EXPECT_EQ(host.user.dialogs.size(), 2u);
}

TEST_F(ActionsTest, FirstOutputNotReceivedRefusesTheEdit)
{
    Build({{}, {}});
    host.calibset.At(TableName(1)).flags = 0; // no class yet: not received
    Open(8);
    host.log.Clear();
    cmd->Call("DEBSETCMD", 8, kEditAction);

    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nOutput 2\nThe data to be tuned has not been received "
                                        L"from the machine\n\nThe setting can not be done yet"));
    EXPECT_THAT(EndActionsFrom("DEBSETCMD"), ElementsAre(kEditAction));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(ActionsTest, RevCounterActionNeedsAKnownOutput)
{
    OpenOne(8);
    for (const char* name : {"CTOTABCMD0", "CTO_TAB_UNKNOWN", "CTO_" /* nothing after the "_" */})
    {
        host.user.messageBoxes.clear();
        cmd->Call("CTOSETCMD", 8, name);
        EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nNo rev-counter output is known by the ECU")) << name;
        EXPECT_THAT(EndActionsFrom("CTOSETCMD"), ::testing::Contains(name));
    }
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(ActionsTest, EachObjectOpensItsDialogUnderItsTitle)
{
    host.calibset.Add(host::Object::Of(kMap, 0x400, std::vector<uint16_t>{2})).kind = host::Kind::Map;
    host.calibset.Add(host::Object::Of("VAL_CMD_0", 0x401, int32_t{0}));
    OpenOne(8, {.code = 0x1001, .firstMap = 0x400, .firstValue = 0x401});
    struct Case
    {
        std::string target;
        uint32_t templateId;
        std::wstring caption;
    };
    const Case cases[] = {
        {DescriptionName(0), IDD_OUTPUT_CONFIGURATION, L"Output 1 MACHINE"},
        {kMap, IDD_MAP_SCALE_INPUTS, L"Output 1 MACHINE"},
    };
    for (const Case& c : cases)
    {
        host.calibset.actionTargets["EDIT_" + c.target] = c.target;
        host.user.QueueDialog([](plat::DialogDriver& user) { user.PressCancel(); });
        cmd->Call("DEBSETCMD", 8, "EDIT_" + c.target);
        ASSERT_FALSE(host.user.dialogs.empty()) << c.target;
        EXPECT_EQ(host.user.dialogs.back().templateId, c.templateId) << c.target;
        EXPECT_EQ(host.user.dialogs.back().caption, c.caption) << c.target;
        EXPECT_THAT(EndActionsFrom("DEBSETCMD"), ::testing::Contains("EDIT_" + c.target));
    }
    EXPECT_EQ(host.user.dialogs.size(), 2u);
}

TEST_F(ActionsTest, PidMapsOpenUnderTheMotorTitles)
{
    OpenOne(8, {.code = 0x2808, .mode = 0x8000});
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"MAP_ELMOT_DERI_0", L"Differential PID electric motor MACHINE"},
        {"MAP_ELMOT_INTC_0", L"Integral PID electric motor MACHINE"},
    };
    for (const auto& [target, caption] : cases)
    {
        host.calibset.actionTargets[target] = target;
        host.user.QueueDialog([](plat::DialogDriver& user) { user.PressCancel(); });
        cmd->Call("DEBSETCMD", 8, target);
        ASSERT_FALSE(host.user.dialogs.empty()) << target;
        EXPECT_EQ(host.user.dialogs.back().caption, caption);
    }
    EXPECT_EQ(host.user.dialogs.size(), 2u);
}

// A map of three cells on one row.
std::vector<uint16_t> Map(std::array<uint16_t, 3> cells)
{
    return {32, 3, 1, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1, cells[0], cells[1], cells[2]};
}

class ClampTest : public ActionsTest
{
protected:
    void OpenWithMap(uint16_t code, uint16_t mode, uint16_t parameter, std::vector<uint16_t> map)
    {
        OutputSpec spec{
            .code = code, .mode = mode, .parameter = parameter, .firstMap = 0x400, .firstValue = 0x401};
        host::Object& object = host.calibset.Add(host::Object::Of(kMap, 0x400, std::move(map)));
        object.kind = host::Kind::Map;
        host.calibset.Add(host::Object::Of("VAL_CMD_0", 0x401, int32_t{0}));
        OpenOne(5, spec);
    }
};

TEST_F(ClampTest, OnOffCellsBecomeStatesAndTheMapIsSent)
{
    OpenWithMap(0x1001, 0, 0, Map({0, 1, 3}));
    cmd->Call("NORSETCMD", 5, kClampAction);

    EXPECT_EQ(Words16(kMap), Map({0, 1, 1}));
    EXPECT_THAT(Transmitted(), ElementsAre(std::string(kMap) + " -1"));
    EXPECT_THAT(EndActionsFrom("NORSETCMD"), ElementsAre(kClampAction));
}

TEST_F(ClampTest, DutyCyclesAreBoundedBy0x8000)
{
    OpenWithMap(0x2000, 0, 100, Map({0x9000, 0x8000, 0x10}));
    cmd->Call("NORSETCMD", 5, kClampAction);

    EXPECT_EQ(Words16(kMap), Map({0x8000, 0x8000, 0x10}));
    EXPECT_EQ(Writes(kMap), 1u);
}

TEST_F(ClampTest, NothingToClampWritesNothing)
{
    OpenWithMap(0x1001, 0, 0, Map({0, 1, 0}));
    cmd->Call("NORSETCMD", 5, kClampAction);

    EXPECT_EQ(Writes(kMap), 0u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndActionsFrom("NORSETCMD"), ElementsAre(kClampAction));
}

TEST_F(ClampTest, MalformedMapIsLeftAlone)
{
    // Four cells announced, three held: the cells cannot be told apart from what follows.
    std::vector<uint16_t> map = Map({3, 3, 3});
    map[2] = 2;
    map[0] = 2 * static_cast<uint16_t>(map.size());
    OpenWithMap(0x1001, 0, 0, map);
    cmd->Call("NORSETCMD", 5, kClampAction);

    EXPECT_EQ(Words16(kMap), map);
    EXPECT_EQ(Writes(kMap), 0u);
    EXPECT_THAT(EndActionsFrom("NORSETCMD"), ElementsAre(kClampAction));
}

TEST_F(ClampTest, ConfigurationInErrorMustBeCorrectedFirst)
{
    OpenWithMap(0x2000, 0, 5, Map({0x9000, 0, 0})); // parameter below the PWM minimum
    cmd->Call("NORSETCMD", 5, kClampAction);

    EXPECT_THAT(
        Messages(),
        ElementsAre(L"MACHINE\nOutput 1\nThe configuration has first to be corrected before operating on "
                    L"the map\nAction canceled"));
    EXPECT_EQ(Writes(kMap), 0u);
    EXPECT_THAT(EndActionsFrom("NORSETCMD"), ElementsAre(kClampAction));
}

} // namespace

// The failures every action shares: each ends the action once and leaves nothing on its way.
TEST_F(ActionsTest, FailedTransmissionOfTheEditedRecordEndsTheActionOnce)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    host.faults.Fail(ACT_TRANSMIT, host::HOST_ERR_TRANSFER, {.name = TableName(0)});
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);

    EXPECT_EQ(Writes(TableName(0)), 1u);
    EXPECT_THAT(EndActionsFrom("CTOSETCMD"), ElementsAre(kRevAction));
    // Nothing is awaited any more: a late end of transmission or error ends nothing again.
    cmd->Call("FEMSETCMD", 8, TableName(0));
    cmd->Call("ERRSETCMD", 8, TableName(0));
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 1u);
}

TEST_F(ActionsTest, FailedTransferErrorReadEndsTheActionOnce)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    cmd->transmitAnswer = host::TransmitAnswer::Manual;
    PickFourPulses();
    cmd->Call("CTOSETCMD", 8, kRevAction);
    host.faults.Fail(ACT_GET_TRANSFER_ERROR, host::HOST_ERR_DATA, {.name = TableName(0)});

    cmd->Call("ERRSETCMD", 8, TableName(0));
    EXPECT_THAT(EndActionsFrom("ERRSETCMD"), ElementsAre(kRevAction));
    cmd->Call("FEMSETCMD", 8, TableName(0));
    EXPECT_EQ(host.log.Count(ACT_END_ACTION), 1u);
}

TEST_F(ActionsTest, FailedActionTargetReadEndsTheEditAndTheClampOnce)
{
    OpenOne(8);
    host.faults.Fail(ACT_GET_ACTION_TARGET, host::HOST_ERR_DATA);
    for (const auto& [exportName, action] :
         {std::pair{"DEBSETCMD", kEditAction}, {"NORSETCMD", kClampAction}})
    {
        SCOPED_TRACE(exportName);
        host.log.Clear();
        cmd->Call(exportName, 8, action);

        EXPECT_THAT(host.user.dialogs, IsEmpty());
        EXPECT_THAT(EndActionsFrom(exportName), ElementsAre(action));
        EXPECT_EQ(host.log.Count(ACT_END_ACTION), 1u);
        EXPECT_EQ(host.log.Count(ACT_WRITE_VALUE), 0u);
    }
}

TEST_F(ActionsTest, CancelInTheRevCounterDialogWritesNothing)
{
    host.calibset.Doc(8).connection = 1;
    OpenOne(8);
    host.user.QueueDialog([](plat::DialogDriver& user) { user.PressCancel(); });
    cmd->Call("CTOSETCMD", 8, kRevAction);

    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].result, plat::IDCANCEL);
    EXPECT_EQ(Writes(TableName(0)), 0u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndActionsFrom("CTOSETCMD"), ElementsAre(kRevAction));
}
