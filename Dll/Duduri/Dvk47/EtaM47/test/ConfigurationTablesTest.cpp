// The copies of the measurement-input and command configuration tables that the machine
// configuration display reads: which table is found, and when none is.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;

// The tables the display read, in order.
std::vector<std::string> TablesRead(const host::RequestLog& log)
{
    std::vector<std::string> names;
    for (const host::Request& request : log.Of(ACT_READ_VALUE))
        names.push_back(request.name);
    return names;
}

const std::vector<uint16_t> kTable = host::Sized16({1, 2, 3});

TEST_F(EtaTest, TheFirstTableOfEachCategoryInTheHostsOrderIsRead)
{
    AddTable("TAB_CMD_A", 1, kTable, kCommandCategory);
    AddTable("TAB_SEN_A", 2, kTable, kSensorCategory | 0x100);
    AddTable("TAB_SEN_B", 3, kTable, kSensorCategory);
    ShowConfiguration();
    EXPECT_THAT(TablesRead(host.log), ElementsAre("TAB_SEN_A", "TAB_CMD_A"));
}

TEST_F(EtaTest, ANameFailingAnyTestIsPassedOver)
{
    AddTable("MAP_SEN", 1, kTable, kSensorCategory).kind = host::Kind::Map;
    AddTable("TAB_NO12", 2, kTable, kSensorCategory).attr12 = 0;
    AddTable("TAB_NO10", 3, kTable, kSensorCategory).attr10 = 0;
    AddTable("TAB_OTHER", 4, kTable, 0x100);
    AddTable("TAB_SEN", 5, kTable, kSensorCategory);
    host.calibset.userValues.erase("VALUSER_LSTCMD");
    ShowConfiguration();
    EXPECT_THAT(TablesRead(host.log), ElementsAre("TAB_SEN"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EtaTest, AFailedRequestIsReportedAndRejectsTheName)
{
    AddTable("TAB_SEN_A", 1, kTable, kSensorCategory);
    AddTable("TAB_SEN_B", 2, kTable, kSensorCategory);
    host.calibset.userValues.erase("VALUSER_LSTCMD");
    host.faults.Fail(ACT_GET_CATEGORY_MASK, HOST_ERR_RIGHTS, {"TAB_SEN_A"});
    ShowConfiguration();
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nAcces rights too low"));
    EXPECT_THAT(TablesRead(host.log), ElementsAre("TAB_SEN_B"));
}

TEST_F(EtaTest, ATableOfAnotherClassIsFoundButNotRead)
{
    for (int32_t flags : {0x40000000, static_cast<int32_t>(0x88000000), 0})
    {
        SCOPED_TRACE(flags);
        host.calibset.objects.clear();
        host.log.Clear();
        AddTable("TAB_SEN", 1, kTable, kSensorCategory).flags = flags;
        ShowConfiguration();
        EXPECT_TRUE(TablesRead(host.log).empty());
        EXPECT_EQ(host.log.Count(ACT_GET_VARIABLE_FLAGS), 1u);
    }
}

TEST_F(EtaTest, AMaskOfZeroOrUnreadSearchesNothing)
{
    AddTable("TAB_SEN", 1, kTable, 0xFFFF);
    host.calibset.userValues["VALUSER_LSTSEN"] = 0;
    host.calibset.userValues.erase("VALUSER_LSTCMD");
    ShowConfiguration();
    EXPECT_EQ(host.log.Count(ACT_GET_NAME_LIST), 0u);
    EXPECT_EQ(host.log.Count(ACT_READ_USER_VALUE), 3u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EtaTest, TheTuningListReadsNoTable)
{
    AddTable("TAB_SEN", 1, kTable, kSensorCategory);
    AddTable("TAB_CMD", 2, kTable, kCommandCategory);
    ShowTuningList();
    EXPECT_TRUE(TablesRead(host.log).empty());
}

} // namespace
} // namespace etam47::test
