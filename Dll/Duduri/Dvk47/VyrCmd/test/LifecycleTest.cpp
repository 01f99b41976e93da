#include "CmdFixture.h"

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

const std::wstring kMajorError =
    L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
    L"Homogeneity control of auxiliary commands configurations aborted.\nContact Orvane";

std::vector<uint16_t> Map2x2(uint16_t cell)
{
    return {34, 2, 2, 0, 0, 0, 0, 0, 0, 1, 2, 1, 2, cell, cell, cell, cell};
}

} // namespace

TEST_F(VyrCmdTest, OpenNeedsTheFiveScaleInputListsOnly)
{
    const std::pair<const char*, bool> lists[] = {
        {"VALUSER_LSTSEL", false}, {"VALUSER_LSTSXC", false}, {"VALUSER_LSTSYC", false},
        {"VALUSER_LSTPIL", false}, {"VALUSER_LSTPID", false}, {"VALUSER_LSTRME", true},
        {"VALUSER_LSTRXC", true},  {"VALUSER_LSTRYC", true},
    };
    Build({OutputSpec{}});
    int32_t index = 8;
    for (const auto& [list, opens] : lists)
    {
        SCOPED_TRACE(list);
        host.calibset.userValues[list] = 0;
        host.user.messageBoxes.clear();
        host.log.Clear();
        Open(index);
        EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), opens ? 0u : 1u);
        EXPECT_EQ(Messages(), opens ? std::vector<std::wstring>{} : std::vector{L"MACHINE\n" + kMajorError});
        host.calibset.userValues[list] = 0x10;
        ++index;
    }
}

TEST_F(VyrCmdTest, OpenReportsAndWritesTheSummaryAndDescriptions)
{
    OutputSpec pwm{0x2000, 0x8000, 100};
    OutputSpec faulty{0x2000, 0, 5};
    Build({pwm, faulty, OutputSpec{}});
    Open();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Words16(kSummary), (std::vector<uint16_t>{20, 0x2000, 0x200, 0, 1, 0x201, 0, 1, 0x202, 0}));
    EXPECT_EQ(Text(DescriptionName(0)), "PWM programmable command (100 Hz)\nPush-Pull command mode");
    EXPECT_EQ(Text(DescriptionName(1)), "Error or unknown configuration\n");
    EXPECT_EQ(Text(DescriptionName(2)), "Not used command\n");
    EXPECT_THAT(ReportRows(), ElementsAre(L"OUTPUT 2", L"Parametric value out off limits", L""));
    EXPECT_TRUE(ReportWindow()->IsWindowVisible());
    EXPECT_TRUE(host.calibset.At(TableName(1)).errorMark);
    EXPECT_FALSE(host.calibset.At(TableName(0)).errorMark);
}

TEST_F(VyrCmdTest, OtherNamesAreIgnored)
{
    Build({OutputSpec{0x2000, 0, 5}});
    Open();
    host.log.Clear();
    cmd->Close(8, "TAB_OTHER");
    EXPECT_TRUE(cmd->Save(8, "TAB_OTHER"));
    cmd->Call("VALSETCMD", 8, "TAB_OTHER");
    EXPECT_THAT(host.log.All(), IsEmpty());
    EXPECT_NE(ReportWindow(), nullptr);
}

TEST_F(VyrCmdTest, FailedFinalCheckKeepsTheSaveRefused)
{
    Build({OutputSpec{0x2000, 0, 5}});
    Open();
    EXPECT_FALSE(cmd->Save(8, kConfigTable));
    cmd->Close(8, kConfigTable);
    EXPECT_EQ(ReportWindow(), nullptr);
    for (int save = 0; save < 2; ++save)
    {
        EXPECT_FALSE(cmd->Save(8, kConfigTable));
        EXPECT_EQ(host.calibset.Doc(8).saveStatus, -3);
    }
    std::vector<std::wstring> expected;
    for (const wchar_t* line :
         {L"CALIBSET MAJOR ERROR", L"This Calibset cannot be used and cannot be saved:",
          L"Homogeneity control of auxiliary commands configurations aborted.", L"Contact Orvane", L""})
        expected.push_back(line);
    EXPECT_EQ(ReportRows(), expected);
}

TEST_F(VyrCmdTest, ValidConfigurationIsSavedAndClosedQuietly)
{
    Build({OutputSpec{0x2000, 0x8000, 100}});
    Open();
    EXPECT_TRUE(cmd->Save(8, kConfigTable));
    EXPECT_FALSE(ReportWindow()->IsWindowVisible());
    cmd->Close(8, kConfigTable);
    EXPECT_TRUE(cmd->Save(8, kConfigTable));
    EXPECT_EQ(host.calibset.Doc(8).saveStatus, std::nullopt);
}

TEST_F(VyrCmdTest, ChangedRecordIsCheckedAgain)
{
    Build({OutputSpec{0x2000, 0x8000, 100}});
    cmd->Watch(TableName(0), "VALSETCMD");
    Open();
    host.ChangeObject(8, TableName(0), Record(0x2000, 0x8000, 5));
    EXPECT_THAT(ReportRows(), ElementsAre(L"OUTPUT 1", L"Parametric value out off limits", L""));
    EXPECT_EQ(Words16(kSummary)[1], 1);
}

TEST_F(VyrCmdTest, ConnectionSendsNothingBelowIndexEight)
{
    Build({OutputSpec{}});
    Open(7);
    host.log.Clear();
    cmd->Call("CONSETCMD", 7);
    EXPECT_THAT(host.log.All(), IsEmpty());
}

TEST_F(VyrCmdTest, LoadRefusesMalformedTables)
{
    struct Case
    {
        const char* what;
        std::vector<OutputSpec> outputs;
    };
    OutputSpec pushPullBoth;
    pushPullBoth.modes = 0x8800;
    OutputSpec twinFamilyWithoutTwin;
    twinFamilyWithoutTwin.allowed = {0, 1, 0, 0, 0, 0, 0, 0};
    OutputSpec codeOutsideTheEcu;
    codeOutsideTheEcu.allowed = {0, 0, 0x400, 0, 0, 0, 0, 0};
    OutputSpec pointsAtOne;
    pointsAtOne.twin = 1;
    OutputSpec pointsAtNobody;
    pointsAtNobody.twin = 0xFFFF;
    pointsAtNobody.allowed = {};
    const Case cases[] = {
        {"modes 0x8800", {pushPullBoth}},         {"twin family without twin", {twinFamilyWithoutTwin}},
        {"code 0x200A", {codeOutsideTheEcu}},     {"twins not mutual", {pointsAtOne, pointsAtNobody}},
        {"twin beyond the table", {pointsAtOne}},
    };
    int32_t index = 8;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        host.calibset.objects.clear();
        Build(c.outputs);
        host.log.Clear();
        Open(index++);
        EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), 1u);
    }
}

TEST_F(VyrCmdTest, TableOfFortyTwoWordsFails)
{
    Build({OutputSpec{}});
    auto& words = std::get<std::vector<uint32_t>>(host.calibset.At(kConfigTable).value);
    words.insert(words.end(), 18, 0);
    words[0] = 4 * 42;
    Open();
    EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), 1u);
}

TEST_F(VyrCmdTest, MoreOutputsThanThirtyTwoAreChecked)
{
    std::vector<OutputSpec> outputs(40, OutputSpec{0x2000, 0x8000, 100});
    outputs[39].parameter = 5;
    Build(outputs);
    Open();
    EXPECT_THAT(ReportRows(), ElementsAre(L"OUTPUT 40", L"Parametric value out off limits", L""));
    EXPECT_EQ(Words16(kSummary).size(), 1u + 3 * 40);
}

TEST_F(VyrCmdTest, ShortRecordIsAFormatFault)
{
    Build({OutputSpec{}, OutputSpec{0x2000, 0x8000, 100}});
    host.calibset.At(TableName(0)).value = std::vector<uint16_t>{6, 4, 7};
    Open();
    const std::vector<std::wstring> rows = ReportRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], L"OUTPUT 1");
    EXPECT_EQ(rows[1], L"CALIBSET MAJOR ERROR");
    EXPECT_FALSE(cmd->Save(8, kConfigTable));
}

// One engine synchronous fuel pressure output whose second map is mirrored into a fixed-name map:
// code 0x4001 into MAP_PHASE_MPC (VALMPCCMD), or 0x4002 into MAP_PHASE_MPD (VALMPDCMD).
class MirrorFixture : public VyrCmdTest
{
protected:
    void BuildMirrored(uint16_t code, uint32_t allowedSynchronous, const char* fixedMap,
                       const char* exportName)
    {
        OutputSpec synchronous{code, 0, 4};
        synchronous.allowed[6] = allowedSynchronous;
        synchronous.firstMap = 0x400;
        synchronous.secondMap = 0x401;
        synchronous.firstValue = 0x402;
        synchronous.secondValue = 0x403;
        Build({synchronous});
        auto& set = host.calibset;
        set.Add(host::Object::Of("MAP_CMD_0", 0x400, Map2x2(1))).kind = host::Kind::Map;
        set.Add(host::Object::Of("MAP_CMD2_0", 0x401, Map2x2(2))).kind = host::Kind::Map;
        set.Add(host::Object::Of("VAL_CMD_0", 0x402, int32_t{0}));
        set.Add(host::Object::Of("VAL_CMD2_0", 0x403, int32_t{0}));
        set.Add(host::Object::Of(fixedMap, 0x404, Map2x2(0))).kind = host::Kind::Map;
        cmd->Watch(fixedMap, exportName);
        cmd->Watch("MAP_CMD2_0", exportName);
        Open();
    }
};

class MirrorTest : public MirrorFixture
{
protected:
    void SetUp() override
    {
        MirrorFixture::SetUp();
        BuildMirrored(0x4001, 0x3, "MAP_PHASE_MPC", "VALMPCCMD");
    }
};

TEST_F(MirrorTest, OwnWriteIsIgnoredOnceThenMirrored)
{
    EXPECT_EQ(Words16("MAP_PHASE_MPC"), Map2x2(2));
    host.log.Clear();
    host.ChangeObject(8, "MAP_PHASE_MPC", Map2x2(7));
    EXPECT_EQ(Words16("MAP_CMD2_0"), Map2x2(7));
    EXPECT_EQ(host.log.Of(ACT_TRANSMIT, "MAP_CMD2_0").size(), 1u);
    // The echo of that write changes nothing; the next change of the output's map is mirrored.
    EXPECT_EQ(host.log.Of(ACT_WRITE_VALUE, "MAP_PHASE_MPC").size(), 0u);
    host.ChangeObject(8, "MAP_CMD2_0", Map2x2(9));
    EXPECT_EQ(Words16("MAP_PHASE_MPC"), Map2x2(9));
}

TEST_F(MirrorTest, ShortOrMalformedMapIsNotMirrored)
{
    host.ChangeObject(8, "MAP_CMD2_0", std::vector<uint16_t>{16, 1, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(Words16("MAP_PHASE_MPC"), Map2x2(2));
    auto unordered = Map2x2(5);
    unordered[9] = 3;
    host.ChangeObject(8, "MAP_CMD2_0", unordered);
    EXPECT_EQ(Words16("MAP_PHASE_MPC"), Map2x2(2));
}

TEST_F(MirrorTest, NotificationsAfterCloseDoNothing)
{
    cmd->Close(8, kConfigTable);
    host.log.Clear();
    for (const char* exportName : {"VALMPCCMD", "VALMPDCMD", "STAMPCCMD", "STAMPDCMD"})
    {
        cmd->Call(exportName, 8, "MAP_PHASE_MPC");
        cmd->Call(exportName, 8, "MAP_CMD2_0");
    }
    EXPECT_THAT(host.log.All(), IsEmpty());
}

// An output without maps or values has empty names and identifiers of -1; neither stands for an item.
TEST_F(VyrCmdTest, AbsentMapsAndValuesAreNoItems)
{
    Build({OutputSpec{0x1001}});
    host.calibset.actionTargets["EDIT"] = "";
    Open();
    host.log.Clear();
    cmd->Call("DEBSETCMD", 8, "EDIT");
    EXPECT_THAT(host.user.dialogs, IsEmpty());
    EXPECT_EQ(Count(ACT_END_ACTION, "EDIT"), 1u);
    EXPECT_EQ(cmd->Display("VARAUXCMD", 8, 0xFFFFFFFF, 1, 0), "        ");
}

// Without the rights on maps the rows' maps and values are not looked up, and the mirrored fuel
// pressure codes do not need their fixed-name maps.
TEST_F(VyrCmdTest, WithoutMapRightsNoMapIsNamed)
{
    OutputSpec synchronous{0x4001, 0, 4};
    synchronous.allowed[6] = 0x3;
    synchronous.firstMap = 0x400;
    synchronous.secondMap = 0x401;
    synchronous.firstValue = 0x402;
    synchronous.secondValue = 0x403;
    Build({synchronous});
    host.calibset.Doc(8).accessLevel = 6;
    Open();
    EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), 0u);
    EXPECT_TRUE(cmd->Save(8, kConfigTable));
    // With them the rows name maps the Calibset does not hold; once it holds them, the missing
    // MAP_PHASE_MPC still fails the open.
    Open(9);
    EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), 1u);
    auto& set = host.calibset;
    set.Add(host::Object::Of("MAP_CMD_0", 0x400, Map2x2(1))).kind = host::Kind::Map;
    set.Add(host::Object::Of("MAP_CMD2_0", 0x401, Map2x2(2))).kind = host::Kind::Map;
    set.Add(host::Object::Of("VAL_CMD_0", 0x402, int32_t{0}));
    set.Add(host::Object::Of("VAL_CMD2_0", 0x403, int32_t{0}));
    host.log.Clear();
    Open(10);
    EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), 1u);
}

TEST_F(VyrCmdTest, HandshakeAnswersTheModulesVersionAndRegistersIt)
{
    const host::HandshakeAnswer answer = cmd->Handshake();
    EXPECT_EQ(answer.size, 8);
    EXPECT_EQ(answer.version, 0x00040002);
    EXPECT_EQ(answer.language, 1033);
    EXPECT_THAT(host.calibset.registrations, ElementsAre("VYRCMD"));
}

// The flywheel is read again whatever its changed flag says, and the outputs are checked again.
TEST_F(VyrCmdTest, FlywheelNotificationRereadsTheFlywheelAndChecksAgain)
{
    Build({OutputSpec{}});
    Open();
    host.log.Clear();
    cmd->Call("MOTSETCMD", 8, "TAB_CNFVLM");
    EXPECT_EQ(Count(ACT_GET_CHANGED_FLAG, "TAB_CNFVLM"), 0u);
    EXPECT_EQ(Count(ACT_GET_VARIABLE_ID, "TAB_CNFVLM"), 1u);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kSummary), 1u);
}

// The inputs table bears on the rule items only: it is read again, the outputs are not checked.
TEST_F(VyrCmdTest, InputsTableNotificationRereadsItWithoutCheckingTheOutputs)
{
    Build({OutputSpec{}});
    cmd->Watch(kInputs, "SENSETCMD");
    Open();
    host.log.Clear();
    host.ChangeObject(8, kInputs, host::Sized16({1, 2}));
    EXPECT_EQ(Count(ACT_READ_VALUE, kInputs), 1u);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kSummary), 0u);
    host.log.Clear();
    cmd->Call("SENSETCMD", 8, "TAB_OTHER");
    EXPECT_THAT(host.log.All(), IsEmpty());
}

// The second mirror follows the same rules through its own exports: the output's map is copied to
// MAP_PHASE_MPD, and so is its state flag.
class SecondMirrorTest : public MirrorFixture
{
protected:
    void SetUp() override
    {
        MirrorFixture::SetUp();
        // 0x4002 without the first mirror's 0x4001.
        BuildMirrored(0x4002, 0x5, "MAP_PHASE_MPD", "VALMPDCMD");
    }
};

TEST_F(SecondMirrorTest, OutputsMapAndStateFlagAreCopiedToTheFixedMap)
{
    EXPECT_EQ(Words16("MAP_PHASE_MPD"), Map2x2(2));
    host.ChangeObject(8, "MAP_CMD2_0", Map2x2(6));
    EXPECT_EQ(Words16("MAP_PHASE_MPD"), Map2x2(6));

    host.calibset.At("MAP_CMD2_0").state = 1;
    cmd->Call("STAMPDCMD", 8, "MAP_CMD2_0");
    EXPECT_EQ(host.calibset.At("MAP_PHASE_MPD").state, 1);
    // The other mirror's export and another map copy nothing.
    host.calibset.At("MAP_CMD2_0").state = 0;
    cmd->Call("STAMPCCMD", 8, "MAP_CMD2_0");
    cmd->Call("STAMPDCMD", 8, "MAP_CMD_0");
    EXPECT_EQ(host.calibset.At("MAP_PHASE_MPD").state, 1);
}
