#include "SenFixture.h"

#include <gtest/gtest.h>

namespace vyrsen::test
{
namespace
{

class Companion : public VyrSenTest
{
};

TEST_F(Companion, TableInStepWithItsVariablesIsLeftAlone)
{
    Build({{.channel = PIN1}, {.channel = PIN2}});
    Open();
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kCompanion), 0u);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, "VER_0") + Count(ACT_WRITE_VALUE, "VER_1"), 0u);
}

// A value the user changed in the table goes to its measurement's companion variable.
TEST_F(Companion, ChangedTableValueGoesToTheVariable)
{
    Build({{.channel = PIN1}, {.channel = PIN2}});
    Open();
    host.ChangeObject(8, kCompanion, std::vector<uint16_t>{6, 7, 42});
    Call("VERSETSEN", kCompanion);
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("VER_1").value), 42);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, "VER_0"), 0u);
}

// A table of the wrong size is rebuilt from the variables; its write-back is an echo.
TEST_F(Companion, WrongSizeIsRebuiltFromTheVariables)
{
    Build({{.channel = PIN1}, {.channel = PIN2}});
    host.calibset.At(kCompanion).value = std::vector<uint16_t>{4, 1};
    sen->Watch(kCompanion, "VERSETSEN");
    Open(3);
    EXPECT_EQ(Words16(kCompanion), (std::vector<uint16_t>{6, 7, 8}));
    EXPECT_TRUE(host.calibset.At(kCompanion).errorMark);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kCompanion), 1u);
    EXPECT_EQ(Count(ACT_GET_CHANGED_FLAG, kCompanion), 0u);
}

TEST_F(Companion, RebuiltTableOfAMachineIsTransmitted)
{
    Build({{.channel = PIN1}});
    host.calibset.At(kCompanion).value = std::vector<uint16_t>{2};
    Open(8);
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, kCompanion);
    EXPECT_EQ(host.Transmissions()[0].mode, -1);
}

// A variable that cannot be read leaves no made-up value, nor the size word, in the table.
TEST_F(Companion, UnreadVariableKeepsTheRebuiltTableOut)
{
    Build({{.channel = PIN1}, {.channel = PIN2}});
    host.calibset.At(kCompanion).value = std::vector<uint16_t>{2};
    host.faults.Fail(ACT_READ_VALUE, host::HOST_ERR_DATA, {.name = "VER_0"});
    Open(3);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kCompanion), 0u);
    EXPECT_EQ(Words16(kCompanion), std::vector<uint16_t>{2});
    // Once the user gives the table its values, the variable follows it.
    host.ChangeObject(3, kCompanion, std::vector<uint16_t>{6, 9, 8});
    Call("VERSETSEN", kCompanion, 3);
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("VER_0").value), 9);
}

TEST_F(Companion, StateAndDisconnectionFollowTheMeasurements)
{
    Build({{.channel = PIN1}, {.channel = PIN2}});
    Open();
    host.calibset.At("MES_1").state = 3;
    Call("STASETSEN", "MES_1");
    EXPECT_EQ(host.calibset.At("VER_1").state, 3);
    EXPECT_EQ(host.calibset.At("VER_0").state, 0);

    Call("DECSETSEN", "");
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].mode, 1);
    host.calibset.At(kCompanion).syncB = 0;
    Call("DECSETSEN", "");
    EXPECT_EQ(host.Transmissions().size(), 1u);
    Call("DECSETSEN", "", 3);
    EXPECT_EQ(host.Transmissions().size(), 1u);
}

// Every check's measurement-input table reaches the modules that watch it.
TEST_F(Companion, WrittenMeasurementInputTableReachesItsWatchers)
{
    std::vector<std::string> calls;
    host.trace = [&calls](const std::string& line)
    {
        if (line.rfind("call VyrCmd", 0) == 0)
            calls.push_back(line);
    };
    host::Module& cmd = host.Load("VyrCmd");
    cmd.Watch(kMeasurementInputs, "SENSETCMD");
    Build({{.channel = PIN1}});
    Open();
    EXPECT_EQ(calls, std::vector<std::string>{"call VyrCmd SENSETCMD #8 'TAB_CNFSEN'"});
}

} // namespace
} // namespace vyrsen::test
