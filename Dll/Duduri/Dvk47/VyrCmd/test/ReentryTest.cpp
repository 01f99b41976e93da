// The host calls the module while one of its message boxes or dialogs is open: a close while a
// failed request's message box of the open or of the save is shown, and a begin again while the
// dialog of a cancelled action is still open.

#include "CmdFixture.h"

#include "CalCtoDialog.h"

#include <plat/Constants.h>
#include <plat/DialogDriver.h>

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

constexpr int32_t kRulesId = 0x700;
constexpr const char* kRevAction = "CTO_TAB_CMD_0";

class ReentryTest : public VyrCmdTest
{
protected:
    // Output 0 a PWM command with its map and value, under a rule item that enables F_ON; output 1
    // as given.
    void BuildTwo(OutputSpec second = {})
    {
        Build({{.code = 0x2000, .parameter = 100, .firstMap = 0x400, .firstValue = 0x401}, second});
        auto& set = host.calibset;
        set.fncItems["F_ON"].value = 1;
        set.Add(host::Object::Of("TXT_RULES", kRulesId, std::string("CN0 = 0x2000 FNC = F_ON")));
        std::get<std::vector<uint32_t>>(set.At(kConfigTable).value)[1] = kRulesId;
        set.Add(host::Object::Of("VAL_CMD_0", 0x401, int32_t{0}));
        set.Add(host::Object::Of("MAP_CMD_0", 0x400, std::vector<uint16_t>{2})).kind = host::Kind::Map;
    }

    // The user closes the document while the next message box is open; from then on the host
    // sees nothing more of the open.
    void CloseDuringTheNextMessage()
    {
        host.user.QueueAnswer(
            plat::IDOK,
            [this]
            {
                closedAt = host.log.All().size();
                cmd->Close(8, kConfigTable);
            });
    }

    std::vector<std::string> RequestsAfterTheClose() const
    {
        std::vector<std::string> names;
        const auto& all = host.log.All();
        for (size_t i = closedAt; i < all.size(); ++i)
            names.push_back(all[i].name);
        return names;
    }

    size_t closedAt = 0;
};

TEST_F(ReentryTest, CloseWhileARuleItemFailureIsShownAbandonsTheOpen)
{
    BuildTwo();
    host.faults.Fail(ACT_ENABLE_FNC_ITEM, 2, {std::string("F_ON"), true});
    CloseDuringTheNextMessage();
    Open();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_THAT(RequestsAfterTheClose(), IsEmpty());
    EXPECT_EQ(ReportWindow(), nullptr);

    // The next open starts afresh.
    Open();
    EXPECT_NE(ReportWindow(), nullptr);
    EXPECT_EQ(host.calibset.fncItems["F_ON"].enabled, 1);
}

TEST_F(ReentryTest, CloseWhileAMapPublicationFailureIsShownAbandonsTheOpen)
{
    BuildTwo();
    host.faults.Fail(ACT_SET_MAP_VERTICAL_INPUT, 2, {std::string("MAP_CMD_0"), true});
    CloseDuringTheNextMessage();
    Open();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_THAT(RequestsAfterTheClose(), IsEmpty());
    EXPECT_EQ(ReportWindow(), nullptr);
    Open();
    EXPECT_NE(ReportWindow(), nullptr);
}

TEST_F(ReentryTest, CloseWhileTheSavesCheckShowsAFailureRefusesTheSaveOfAFaultyConfiguration)
{
    BuildTwo({.code = 0x2000, .parameter = 5});
    Open();
    host.log.Clear();
    const std::vector<uint16_t> summary = Words16(kSummary);
    host.faults.Fail(ACT_SET_ERROR_MARK, 2, {TableName(1), true});
    CloseDuringTheNextMessage();
    EXPECT_FALSE(cmd->Save(8, kConfigTable));

    // The close ran once the save was through: its own check wrote the whole summary again.
    EXPECT_EQ(Words16(kSummary), summary);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kSummary), 1u);
    EXPECT_EQ(ReportWindow(), nullptr);
    EXPECT_FALSE(cmd->Save(8, kConfigTable));
}

TEST_F(ReentryTest, BeginAgainDuringTheDialogOfACancelledActionEndsEachActionOnce)
{
    cmd->DeclareBegin("CTOSETCMD");
    host.calibset.Doc(8).connection = 1;
    Build({{}});
    Open();
    host.log.Clear();
    host.user.QueueDialog(
        [this](plat::DialogDriver&)
        {
            cmd->Call("RSTSETCMD", 8, kRevAction);
            cmd->Call("CTOSETCMD", 8, kRevAction);
        });
    host.user.QueueDialog(
        [](plat::DialogDriver& user)
        {
            user.PickComboEntry(IDC_PULSE_LIST, 3);
            user.PressOk();
        });
    cmd->Call("CTOSETCMD", 8, kRevAction);

    // The host cancelled the first action itself, so its dialog ends nothing; the second, begun
    // after it, ends once, when its record is through to the machine.
    std::vector<std::string> trail;
    for (const host::Request& r : host.log.All())
    {
        if (r.code == ACT_END_ACTION)
            trail.push_back("end " + r.name);
        if (r.code == ACT_TRANSMIT)
            trail.push_back("send " + r.name);
    }
    EXPECT_THAT(trail, ElementsAre("send " + TableName(0), std::string("end ") + kRevAction));
    ASSERT_EQ(host.user.dialogs.size(), 2u);
    EXPECT_EQ(host.user.dialogs[1].result, plat::IDOK);
}

} // namespace
