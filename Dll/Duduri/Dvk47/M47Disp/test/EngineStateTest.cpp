#include "host/Testing.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

constexpr uint32_t kDoc = 8;
constexpr const char* kRpm = "FLAG_RPMMES_0";
constexpr const char* kPhase = "FLAG_PHAMES_0";
constexpr const char* kRegime = "ETAT_REGIME";
constexpr const char* kEngine = "ETAT_MOTEUR";
constexpr const char* kBegin = "ETAT_REGIME";

class M47DispTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        disp = &host.Load("M47Disp");
        host.calibset.Doc(kDoc).machineName = "BENCH";
        host.calibset.Add(host::Object::Of(kRpm, 1, 0));
        host.calibset.Add(host::Object::Of(kPhase, 2, 0));
        host.calibset.Add(host::Object::Of(kRegime, 3, std::string()));
        host.calibset.Add(host::Object::Of(kEngine, 4, std::string()));
    }

    void Flags(int32_t rpm, int32_t phase)
    {
        host.calibset.At(kRpm).value = rpm;
        host.calibset.At(kPhase).value = phase;
    }
    void Call(const char* exportName, const std::string& name = kBegin)
    {
        disp->Call(exportName, kDoc, name);
    }
    std::string Text(const char* name) { return std::get<std::string>(host.calibset.At(name).value); }
    // The texts written, in order, since the log was last cleared.
    std::vector<std::string> Written() const
    {
        std::vector<std::string> names;
        for (const host::Request& request : host.log.Of(host::ACT_WRITE_VALUE))
            names.push_back(request.name);
        return names;
    }
    std::vector<std::wstring> Messages() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(box.request.text);
        return texts;
    }

    host::Module* disp = nullptr;
};

struct StateCase
{
    int32_t rpm;
    int32_t phase;
    const char* regime;
    const char* engine;
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << std::hex << "rpm 0x" << c.rpm << ", phase 0x" << c.phase;
}

class M47DispStateTest : public M47DispTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(M47DispStateTest, BeginWritesBothTexts)
{
    Flags(GetParam().rpm, GetParam().phase);
    Call("DEBENGSTA");
    EXPECT_EQ(Text(kRegime), GetParam().regime);
    EXPECT_EQ(Text(kEngine), GetParam().engine);
    EXPECT_THAT(Written(), ElementsAre(kRegime, kEngine));
    EXPECT_EQ(host.log.Count(host::ACT_END_ACTION), 0u); // the display's action stays open
}

#define UNUSED_PHASES                                                                                        \
    "Auxiliary 1 phase mark\tnot used\nAuxiliary 2 phase mark\tnot used\nAuxiliary 3 phase mark\tnot used"

INSTANTIATE_TEST_SUITE_P(
    States, M47DispStateTest,
    ::testing::Values(
        StateCase{0x8000, 0, "Engine\tstopped\nFlywheel teeth\tnot seen", "Engine\tusage not ready"},
        StateCase{0x4000, 0, "Engine\tstarting\nFlywheel teeth\tseen", "Engine\tusage not ready"},
        StateCase{0x0802, 0, "Engine\trunning\nSynchronisation\tlost", "Engine\tnot phased"},
        StateCase{0x2002, 0, "Engine\trunning\nSynchronisation\tsearch againg", "Engine\tnot phased"},
        StateCase{0x1006, 0,
                  "Engine\trunning\nSynchronisation\tcompleted\nMain phase mark\tnot used\n" UNUSED_PHASES,
                  "Engine\tphased"},
        StateCase{0x1046, 0x0006,
                  "Engine\trunning\nSynchronisation\tcompleted\nMain phase mark\tfound\n" UNUSED_PHASES,
                  "Engine\tphased"},
        // Each phase line's first rule that holds: used, lost, engine stopped, teeth seen, mark found.
        StateCase{0x1046, 0x0004,
                  "Engine\trunning\nSynchronisation\tcompleted\nMain phase mark\tnot found\n" UNUSED_PHASES,
                  "Engine\tphased"},
        StateCase{0x1046, 0x0000,
                  "Engine\trunning\nSynchronisation\tcompleted\nMain phase teeth\tnot seen\n" UNUSED_PHASES,
                  "Engine\tphased"},
        StateCase{0x8046, 0x0006,
                  "Engine\tstopped\nFlywheel teeth\tnot seen\nMain phase teeth\tnot fetched\n" UNUSED_PHASES,
                  "Engine\tphased"},
        StateCase{0x107E, 0x6611,
                  "Engine\trunning\nSynchronisation\tcompleted\nMain phase mark\tlost\nAuxiliary 1 phase "
                  "mark\tlost\nAuxiliary 2 phase mark\tfound\nAuxiliary 3 phase mark\tfound",
                  "Engine\tphased"},
        StateCase{0x103E, 0x0440,
                  "Engine\trunning\nSynchronisation\tcompleted\nMain phase mark\tnot used\nAuxiliary 1 phase "
                  "mark\tnot found\nAuxiliary 2 phase mark\tnot found\nAuxiliary 3 phase teeth\tnot seen",
                  "Engine\tphased"}));

TEST_F(M47DispTest, PhaseUsedBitAloneRewritesBothTexts)
{
    Flags(0x1006, 0);
    Call("DEBENGSTA");
    host.log.Clear();
    Flags(0x1046, 0x0006);
    Call("REGENGSTA", kRpm);
    EXPECT_THAT(Written(), ElementsAre(kRegime, kEngine));
    EXPECT_THAT(Text(kRegime), ::testing::HasSubstr("Main phase mark\tfound"));
}

TEST_F(M47DispTest, OnlyTheTextWhoseBitsChangedIsWritten)
{
    Flags(0x1006, 0);
    Call("DEBENGSTA");
    host.log.Clear();
    Call("REGENGSTA", kRpm); // nothing changed
    EXPECT_THAT(Written(), IsEmpty());
    Flags(0x1006, 0x0001); // the main phase mark lost: the regime text only
    Call("PHAENGSTA", kPhase);
    EXPECT_THAT(Written(), ElementsAre(kRegime));
    host.log.Clear();
    Flags(0x1006, 0x0001 | 0x0080); // a bit neither text shows
    Call("REGENGSTA", kRpm);
    EXPECT_THAT(Written(), IsEmpty());
}

TEST_F(M47DispTest, FailedWriteIsMadeAgainAtTheNextChange)
{
    Flags(0x8000, 0);
    host.faults.Fail(host::ACT_WRITE_VALUE, host::HOST_ERR_TRANSFER, {.name = kRegime, .once = true});
    Call("DEBENGSTA");
    EXPECT_THAT(Messages(), ElementsAre(L"BENCH\nAction canceled\nDll transfert error"));
    EXPECT_EQ(Text(kEngine), "Engine\tusage not ready");
    EXPECT_EQ(Text(kRegime), "");
    host.log.Clear();
    Call("REGENGSTA", kRpm);
    EXPECT_THAT(Written(), ElementsAre(kRegime));
    EXPECT_EQ(Text(kRegime), "Engine\tstopped\nFlywheel teeth\tnot seen");
}

TEST_F(M47DispTest, FailedReadWritesNothingAndKeepsTheLastState)
{
    Flags(0x8000, 0);
    host.faults.Fail(host::ACT_READ_VALUE, host::HOST_ERR_DATA, {.name = kPhase, .once = true});
    Call("DEBENGSTA");
    EXPECT_THAT(Messages(), ElementsAre(L"BENCH\nAction canceled\nDll data error"));
    EXPECT_THAT(Written(), IsEmpty());
    Call("PHAENGSTA", kPhase);
    EXPECT_THAT(Written(), ElementsAre(kRegime, kEngine));
}

TEST_F(M47DispTest, ChangeNotificationsOnlyForTheirOwnWordWhileActive)
{
    Flags(0x8000, 0);
    Call("REGENGSTA", kRpm); // before any begin: no instance
    Call("DEBENGSTA");
    Flags(0x1006, 0);
    host.log.Clear();
    Call("REGENGSTA", kPhase);
    Call("PHAENGSTA", kRpm);
    EXPECT_THAT(host.log.All(), IsEmpty());
    Call("RSTENGSTA");
    Call("REGENGSTA", kRpm);
    Call("PHAENGSTA", kPhase);
    EXPECT_THAT(host.log.All(), IsEmpty());
}

TEST_F(M47DispTest, SecondBeginIsRefusedAndEndedWithItsOwnName)
{
    Flags(0x8000, 0);
    Call("DEBENGSTA");
    host.log.Clear();
    Flags(0x1006, 0);
    Call("DEBENGSTA", "OTHER");
    EXPECT_THAT(
        Messages(),
        ElementsAre(L"BENCH\nThis function can not be executed\nAn other action is running on this machine"));
    ASSERT_EQ(host.log.Count(host::ACT_END_ACTION), 1u);
    EXPECT_EQ(host.log.Of(host::ACT_END_ACTION)[0].name, "OTHER");
    EXPECT_THAT(Written(), IsEmpty());
    // The running display keeps its name: only that name stops it.
    Call("RSTENGSTA", "OTHER");
    Call("REGENGSTA", kRpm);
    EXPECT_THAT(Written(), ElementsAre(kRegime, kEngine));
}

TEST_F(M47DispTest, RestartWritesOnlyWhatChangedMeanwhile)
{
    Flags(0x1006, 0);
    Call("DEBENGSTA");
    Call("RSTENGSTA");
    Flags(0x1006, 0x0001);
    host.log.Clear();
    Call("DEBENGSTA");
    EXPECT_THAT(Written(), ElementsAre(kRegime));
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(M47DispTest, BeginWithoutInstanceIsEnded)
{
    disp->Call("DEBENGSTA", 1024, kBegin);
    ASSERT_EQ(host.log.All().size(), 1u);
    EXPECT_EQ(host.log.All()[0].code, host::ACT_END_ACTION);
    EXPECT_EQ(host.log.All()[0].name, kBegin);
}

struct ModeCase
{
    const char* exportName;
    int32_t value;
    int32_t flag;
    const char* text;
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.exportName << "(" << c.value << ", " << c.flag << ")";
}

class M47DispModeTest : public M47DispTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(M47DispModeTest, ShowsTheOutputMode)
{
    EXPECT_EQ(disp->Display(GetParam().exportName, GetParam().value, GetParam().flag), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, M47DispModeTest,
    ::testing::Values(ModeCase{"CMDPSHPLL", 0, 0, "OPEN_DRN"}, ModeCase{"CMDPSHPLL", 5, 0, "PSH_PULL"},
                      ModeCase{"CMDPSHPLL", INT32_MIN, 0, "PSH_PULL"},
                      ModeCase{"CMDPSHPLL", 0x8000, 1, "->STABLE"},
                      ModeCase{"CMDPSHPLL", 0x7FFF, 1, "->OP-DRN"},
                      ModeCase{"CMDPSHPLL", 0x8001, 1, "->PSH_PL"}, ModeCase{"CMDPKHLD", 0, 0, "OPEN_DRN"},
                      ModeCase{"CMDPKHLD", -1, 0, "PEAK_HLD"}, ModeCase{"CMDPKHLD", INT32_MIN, 1, "->OP-DRN"},
                      ModeCase{"CMDPKHLD", INT32_MAX, -1, "->PK_HLD"}));

} // namespace
