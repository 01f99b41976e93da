#include "SenFixture.h"

#include <gtest/gtest.h>

namespace vyrsen::test
{
namespace
{

const std::wstring kMajorError =
    L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
    L"Homogeneity control of measurement inputs management aborted\nContact Orvane";

class Lifecycle : public VyrSenTest
{
};

TEST_F(Lifecycle, OpensOnceChecksAndWritesTheMeasurementInputTable)
{
    Build({{.channel = PIN1}, {.channel = NOT_CONNECTED}});
    Open();
    Open();
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), 1u);
    EXPECT_EQ(Words16(kMeasurementInputs).size(), 33u);
    EXPECT_EQ(Words16(kMeasurementInputs)[0], 66);
    EXPECT_TRUE(ConfigRows().empty());
    EXPECT_TRUE(sen->Save(8, kConfig));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Lifecycle, FaultyOpenRefusesTheSaveUntilTheInputsTableIsCorrected)
{
    Build({{.channel = PIN1}, {.channel = PIN1}});
    Open();
    EXPECT_EQ(ConfigRows(),
              (std::vector<std::wstring>{L"MEASUREMENT 1", L"Measurement channel already used", L""}));
    EXPECT_FALSE(sen->Save(8, kConfig));

    setups_[1].channel = PIN2;
    host.ChangeObject(8, kInputs, InputsTable(setups_, {MeasurementId(0), MeasurementId(1)}));
    Call("TABSETSEN", kInputs);
    EXPECT_TRUE(ConfigRows().empty());
    EXPECT_TRUE(sen->Save(8, kConfig));
}

// The inputs table not known as a checked object: the check never ran, which does not stop a save.
TEST_F(Lifecycle, NotReceivedCountsAsValid)
{
    Build({{.channel = PIN1}, {.channel = PIN1}});
    host.calibset.At(kInputs).flags = 0;
    Open();
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), 0u);
    EXPECT_TRUE(sen->Save(8, kConfig));
}

TEST_F(Lifecycle, CloseOfAnInvalidSetLeavesOnlyTheMajorErrorAtSave)
{
    Build({{.channel = PIN1}, {.channel = PIN1}});
    Open();
    sen->Close(8, "OTHER");
    EXPECT_FALSE(ConfigRows().empty());
    sen->Close(8, kConfig);
    EXPECT_FALSE(Rows(L"Inputs configuration errors"));
    EXPECT_FALSE(sen->Save(8, kConfig));
    std::vector<std::wstring> expected;
    for (const wchar_t* line :
         {L"CALIBSET MAJOR ERROR", L"This Calibset cannot be used and cannot be saved:",
          L"Homogeneity control of measurement inputs management aborted", L"Contact Orvane", L""})
        expected.push_back(line);
    EXPECT_EQ(ConfigRows(), expected);
}

TEST_F(Lifecycle, FailedLoadShowsTheMajorErrorAndEndsTheOpen)
{
    Build({{.channel = PIN1}});
    host.calibset.userValues.erase("VALUSER_LSTASP");
    Open();
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"MACHINE\n" + kMajorError});
    EXPECT_EQ(Count(ACT_END_ACTION, kConfig), 1u);
    EXPECT_FALSE(Rows(L"Inputs configuration errors"));
    EXPECT_FALSE(sen->Save(8, kConfig));
    EXPECT_TRUE(ConfigRows().size() == 5 && ConfigRows()[0] == L"CALIBSET MAJOR ERROR");
}

TEST_F(Lifecycle, MessageBeforeTheMachineIsNamedBeginsWithAnEmptyLine)
{
    Build({{.channel = PIN1}});
    host.faults.Fail(ACT_GET_MACHINE_NAME, host::HOST_ERR_DATA);
    Open();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(L"\n", 0), 0u);
}

// After a module's own write of the inputs table, the notification it causes is not a change.
TEST_F(Lifecycle, OwnWriteOfTheInputsTableIsAnEcho)
{
    Build({{.channel = PIN1}, {.channel = PIN2}});
    Open(3);
    // Records in another order: the offline copy keeps the module's order and is written back.
    std::vector<MeasurementSetup> swapped{setups_[1], setups_[0]};
    swapped[0].channel = PIN2;
    swapped[1].channel = PIN1;
    sen->Watch(kInputs, "TABSETSEN");
    sen->echo = host::Echo::Never;
    host.ChangeObject(3, kInputs, InputsTable(swapped, {MeasurementId(1), MeasurementId(0)}));
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kInputs), 1u);
    EXPECT_EQ(Words16(kInputs), InputsTable(setups_, {MeasurementId(0), MeasurementId(1)}));
    const size_t checks = Count(ACT_WRITE_VALUE, kMeasurementInputs);
    host.calibset.At(kInputs).changed = true;
    Call("TABSETSEN", kInputs, 3);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), checks);
    host.calibset.At(kInputs).changed = true;
    Call("TABSETSEN", kInputs, 3);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), checks + 1);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kInputs), 1u);
}

} // namespace
} // namespace vyrsen::test
