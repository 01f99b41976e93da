#include "Support.h"

#include <host/Reports.h>

#include <plat/Constants.h>
#include <plat/Dialog.h>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace host::test
{
namespace
{

// The fixture's dialogs (see fixture/Fixture.h).
constexpr uint32_t kSettings = 200;
constexpr int kLevel = 2001;
constexpr int kAmount = 2002;
constexpr uint32_t kReport = 300;

class FixtureDialogs : public FixtureTest
{
protected:
    void SetUp() override
    {
        FixtureTest::SetUp();
        host.calibset.Add(Object::Of("LEVEL", 1, 0));
    }

    int32_t Level() { return std::get<int32_t>(host.calibset.At("LEVEL").value); }
    size_t Draws(const std::string& position) const
    {
        return host.log.Of(ACT_REFRESH_ITEM, "GAUGE " + position).size();
    }
};

TEST_F(FixtureDialogs, PaintsAnExportLeavesPendingRunOnceItHasReturned)
{
    fixture->Call("GAUSETFIX", 8);
    host.log.Clear();
    fixture->Call("MOVSETFIX", 8, "42");
    const std::vector<Request> draws = host.log.Of(ACT_REFRESH_ITEM, "GAUGE 42");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].exportName, "") << "drawn while no export ran";
}

TEST_F(FixtureDialogs, PaintsLeftByAnExportDuringADialogRunAtTheUsersNextAct)
{
    fixture->Call("GAUSETFIX", 8);
    host.user.QueueDialog(
        [this](plat::DialogDriver& driver)
        {
            fixture->Call("MOVSETFIX", 8, "7");
            EXPECT_TRUE(driver.Type(kAmount, L"5"));
            EXPECT_EQ(Draws("7"), 1u);
            EXPECT_TRUE(driver.PressCancel());
        });
    fixture->Call("SETSETFIX", 8, "LEVEL");
    EXPECT_EQ(Draws("7"), 1u);
}

TEST_F(FixtureDialogs, StepPicksAndTypesAndARefusedValueKeepsTheDialogOpen)
{
    host.user.QueueDialog(
        [](plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.PickComboText(kLevel, L"High"));
            EXPECT_TRUE(driver.Type(kAmount, L"1500"));
            EXPECT_TRUE(driver.PressOk());
            EXPECT_TRUE(driver.Open()) << "out of range: the dialog stays";
            EXPECT_TRUE(driver.Type(kAmount, L"250"));
            EXPECT_TRUE(driver.PressOk());
        });
    fixture->Call("SETSETFIX", 8, "LEVEL");
    EXPECT_EQ(Level(), 1250);
    ASSERT_EQ(host.user.messageBoxes.size(), 1u);
    EXPECT_EQ(host.user.messageBoxes[0].request.text, L"Enter an integer between 0 and 999.");
    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].templateId, kSettings);
    EXPECT_EQ(host.user.dialogs[0].caption, L"Fixture settings");
    EXPECT_EQ(host.user.dialogs[0].result, plat::IDOK);
}

TEST_F(FixtureDialogs, CancelExportCalledFromAStepEndsTheDialog)
{
    host.user.QueueDialog(
        [this](plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.PickComboEntry(kLevel, 1));
            fixture->Call("CANSETFIX", 8);
            EXPECT_FALSE(driver.Open());
            EXPECT_FALSE(driver.PressOk()) << "no act reaches an ending dialog";
        });
    fixture->Call("SETSETFIX", 8, "LEVEL");
    EXPECT_EQ(host.log.Count(ACT_WRITE_VALUE), 0u);
    EXPECT_EQ(Level(), 0);
    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].result, plat::IDCANCEL);
    EXPECT_EQ(plat::FindOpenDialog(kSettings), nullptr);
}

TEST_F(FixtureDialogs, OpenReportsShowsEveryModelessListWithItsRows)
{
    fixture->Call("GAUSETFIX", 8);
    fixture->Call("RPTSETFIX", 8, "Fuel;Spark timing");
    std::vector<ReportView> reports = OpenReports();
    ASSERT_EQ(reports.size(), 1u) << "the gauge holds no list";
    EXPECT_EQ(reports[0].templateId, kReport);
    EXPECT_EQ(reports[0].caption, L"Fixture report");
    EXPECT_TRUE(reports[0].visible);
    EXPECT_THAT(reports[0].rows, ElementsAre(L"Fuel", L"Spark timing"));

    fixture->Call("RPTSETFIX", 8, "Idle");
    reports = OpenReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].rows, ElementsAre(L"Idle"));

    fixture->Call("CLRSETFIX", 8);
    EXPECT_TRUE(OpenReports().empty());
}

} // namespace
} // namespace host::test
