// The machine configuration display's list: its form, and what a Calibset without configuration shows.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;

TEST_F(EtaTest, TheListHasTwoColumnsWithoutHeadings)
{
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            auto* list = dialog.Find<plat::ListView>(kConfigurationList);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->GetExtendedStyle(), 0x60u);
            EXPECT_THAT(Columns(*list), ElementsAre(Column{L"", 250}, Column{L"", 1000}));
            driver.PressOk();
        });
    ShowConfiguration();
}

TEST_F(EtaTest, ABareCalibsetShowsTheLoadTopicAndTheClosingBlankRow)
{
    host.calibset.userValues.clear();
    EXPECT_THAT(ConfigurationRows(),
                ElementsAre(Row{L"Load calculation", L"Throttle angle / RPM"}, Row{L"", L""}, Row{L"", L""}));
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace etam47::test
