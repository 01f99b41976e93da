#include "host/Testing.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

constexpr uint32_t kDoc = 8;
constexpr const char* kSpeed = "ENGINE_RPMMES_0";
constexpr const char* kAngle = "ANG_DWELL_0";
constexpr const char* kDwell = "TIM_DWELL_0";
constexpr const char* kStart = "TIM_DWELL_0";
const std::wstring kAborted =
    L"BENCH\nFinal Calibset error.\nHomogeneity control of ignition coil load display "
    L"aborted.\nContact Orvane";
const std::wstring kDataError = L"BENCH\nAction canceled\nDll data error";

class VyrDispDwellTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        disp = &host.Load("VyrDisp");
        host.calibset.Doc(kDoc).machineName = "BENCH";
        host.calibset.userValues["VALUSER_LSTSEL"] = 0x10;
    }

    // The three variables, but for the one left out.
    void Build(int32_t speed, int32_t angle, const std::string& missing = "")
    {
        int32_t id = 1;
        for (const auto& [name, value] : {std::pair{kSpeed, speed}, {kAngle, angle}, {kDwell, -1}})
            if (name != missing)
                host.calibset.Add(host::Object::Of(name, id++, value));
    }

    void Call(const char* exportName, const std::string& name = kStart, uint32_t index = kDoc)
    {
        disp->Call(exportName, index, name);
    }
    int32_t Dwell() { return std::get<int32_t>(host.calibset.At(kDwell).value); }
    void Set(const char* name, int32_t value) { host.calibset.At(name).value = value; }

    std::vector<std::wstring> Messages() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(box.request.text);
        return texts;
    }
    size_t Count(int32_t code) const { return host.log.Count(code); }
    size_t Writes() const { return Count(host::ACT_WRITE_VALUE); }
    size_t Ends() const { return Count(host::ACT_END_ACTION); }

    host::Module* disp = nullptr;
};

struct DwellCase
{
    int32_t speed;
    int32_t angle;
    int32_t dwell;
};

void PrintTo(const DwellCase& c, std::ostream* os)
{
    *os << c.speed << " rpm, angle " << c.angle;
}

class VyrDispDwellCaseTest : public VyrDispDwellTest, public ::testing::WithParamInterface<DwellCase>
{
};

TEST_P(VyrDispDwellCaseTest, StartWritesTheTimeOfTheAngleAtTheSpeed)
{
    Build(GetParam().speed, GetParam().angle);
    Call("RUNTIMBOB");
    EXPECT_EQ(Dwell(), GetParam().dwell);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Ends(), 0u); // the action stays open while the computation runs
}

INSTANTIATE_TEST_SUITE_P(Cases, VyrDispDwellCaseTest,
                         ::testing::Values(DwellCase{6000, 0x1000, 1250},  // 45 degrees of a 20 ms cycle
                                           DwellCase{0, 0x1000, 0},        // engine stopped
                                           DwellCase{100, 0x8000, 0xFFFF}, // 600000 does not fit
                                           DwellCase{6000, -0x1000, 0xFFFF}, DwellCase{-6000, 0x1000, 0xFFFF},
                                           DwellCase{INT32_MIN, INT32_MIN, 0},
                                           DwellCase{1, INT32_MAX, 0xFFFF}));

TEST_F(VyrDispDwellTest, FollowsBothChangesUntilClosed)
{
    Build(6000, 0x1000);
    Call("RUNTIMBOB");
    Set(kSpeed, 3000);
    Call("REGTIMBOB", kSpeed);
    EXPECT_EQ(Dwell(), 2500);
    Set(kAngle, 0x2000);
    Call("ANGTIMBOB", kAngle);
    EXPECT_EQ(Dwell(), 5000);

    // Only the start's name stops it.
    Call("CLSTIMBOB", "OTHER");
    Set(kSpeed, 6000);
    Call("REGTIMBOB", kSpeed);
    EXPECT_EQ(Dwell(), 2500);

    Call("CLSTIMBOB");
    host.log.Clear();
    Set(kSpeed, 1000);
    Call("REGTIMBOB", kSpeed);
    Call("ANGTIMBOB", kAngle);
    EXPECT_THAT(host.log.All(), IsEmpty());
    EXPECT_EQ(Dwell(), 2500);

    // A new start computes again.
    Call("RUNTIMBOB");
    EXPECT_EQ(Dwell(), 15000);
}

TEST_F(VyrDispDwellTest, SecondStartSendsNothing)
{
    Build(6000, 0x1000);
    Call("RUNTIMBOB");
    host.log.Clear();
    Call("RUNTIMBOB", "ANOTHER");
    EXPECT_THAT(host.log.All(), IsEmpty());
    // The first start's name still stops it.
    Call("CLSTIMBOB");
    Call("REGTIMBOB", kSpeed);
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(VyrDispDwellTest, ChangesBeforeAnyStartDoNothing)
{
    Build(6000, 0x1000);
    Call("REGTIMBOB", kSpeed);
    Call("ANGTIMBOB", kAngle);
    Call("CLSTIMBOB");
    EXPECT_THAT(host.log.All(), IsEmpty());
}

TEST_F(VyrDispDwellTest, StartBeyondTheLastDocumentIsEnded)
{
    Build(6000, 0x1000);
    Call("RUNTIMBOB", kStart, 1024);
    ASSERT_EQ(host.log.All().size(), 1u);
    EXPECT_EQ(host.log.All()[0].code, host::ACT_END_ACTION);
    EXPECT_EQ(host.log.All()[0].index, 1024);
    EXPECT_EQ(host.log.All()[0].name, kStart);
}

TEST_F(VyrDispDwellTest, MissingVariableAbortsTheStartOnce)
{
    for (const char* missing : {kSpeed, kAngle, kDwell})
    {
        host.calibset.objects.clear();
        host.user.messageBoxes.clear();
        host.log.Clear();
        Build(6000, 0x1000, missing);
        Call("RUNTIMBOB");
        EXPECT_THAT(Messages(), ElementsAre(kAborted)) << missing;
        ASSERT_EQ(Ends(), 1u) << missing;
        EXPECT_EQ(host.log.Of(host::ACT_END_ACTION)[0].name, kStart);
        EXPECT_EQ(Writes(), 0u) << missing;
        EXPECT_EQ(Count(host::ACT_READ_VALUE), 0u) << missing;
    }
    // The failed start left the computation stopped: the next start runs again.
    host.calibset.Add(host::Object::Of(kDwell, 9, 0));
    Call("RUNTIMBOB");
    EXPECT_EQ(Dwell(), 1250);
}

TEST_F(VyrDispDwellTest, FailedReadIsReportedAndAbortsTheStart)
{
    Build(6000, 0x1000);
    host.faults.Fail(host::ACT_READ_VALUE, host::HOST_ERR_DATA, {.name = kAngle, .once = true});
    Call("RUNTIMBOB");
    EXPECT_THAT(Messages(), ElementsAre(kDataError, kAborted));
    EXPECT_EQ(Ends(), 1u);
    EXPECT_EQ(Writes(), 0u);
    Call("REGTIMBOB", kSpeed);
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(VyrDispDwellTest, FailedWriteLeavesTheComputationActive)
{
    Build(6000, 0x1000);
    host.faults.Fail(host::ACT_WRITE_VALUE, host::HOST_ERR_DATA, {.name = kDwell, .once = true});
    Call("RUNTIMBOB");
    EXPECT_THAT(Messages(), ElementsAre(kDataError));
    EXPECT_EQ(Ends(), 0u);
    EXPECT_EQ(Dwell(), -1);
    Call("REGTIMBOB", kSpeed);
    EXPECT_EQ(Dwell(), 1250);
}

TEST_F(VyrDispDwellTest, FailedChangeReadKeepsTheLastValue)
{
    Build(6000, 0x1000);
    Call("RUNTIMBOB");
    Set(kSpeed, 3000);
    host.faults.Fail(host::ACT_READ_VALUE, host::HOST_ERR_TARGET, {.name = kSpeed, .once = true});
    Call("REGTIMBOB", kSpeed);
    EXPECT_THAT(Messages(), ElementsAre(L"BENCH\nAction canceled\nDll target error"));
    EXPECT_EQ(Dwell(), 1250);
}

TEST_F(VyrDispDwellTest, FailedCreationEndsTheActionAndKeepsNoInstance)
{
    Build(6000, 0x1000);
    host.faults.Fail(host::ACT_GET_MACHINE_NAME, host::HOST_ERR_INTERNAL,
                     {.name = std::nullopt, .once = true});
    Call("RUNTIMBOB");
    EXPECT_THAT(Messages(), ElementsAre(L"BENCH\nAction canceled\nPelmora internal error"));
    EXPECT_EQ(Ends(), 1u);
    EXPECT_EQ(Count(host::ACT_GET_INSTANCE_LEVEL), 0u);
    Call("REGTIMBOB", kSpeed);
    EXPECT_EQ(Writes(), 0u);
}

} // namespace
