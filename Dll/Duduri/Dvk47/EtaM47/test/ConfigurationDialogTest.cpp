// The machine configuration display's list: its form, and the engine topic.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A TAB_CNFENG of that many bytes, with cylinders (word 6) and banks (word 7).
std::vector<uint16_t> Engine(uint16_t bytes, uint16_t cylinders, uint16_t banks)
{
    std::vector<uint16_t> words(bytes / 2, 0);
    words[0] = bytes;
    words[6] = cylinders;
    words[7] = banks;
    return words;
}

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

TEST_F(EtaTest, TheEngineTopicShowsCylindersAndBanks)
{
    host::Object& engine = AddTable("TAB_CNFENG", 1, Engine(68, 8, 1));
    EXPECT_THAT(ConfigurationRows(),
                ElementsAre(Row{L"Cylinders #", L"8"}, Row{L"Two banks of cylinders", L""}, Row{L"", L""}));
    engine.value = Engine(68, 12, 0);
    EXPECT_THAT(ConfigurationRows(),
                ElementsAre(Row{L"Cylinders #", L"12"}, Row{L"One bank of cylinders", L""}, Row{L"", L""}));
}

TEST_F(EtaTest, AnEngineTableOfAnotherSizeOrUnreadableAddsNoRow)
{
    host::Object& engine = AddTable("TAB_CNFENG", 1, Engine(70, 8, 1));
    EXPECT_THAT(ConfigurationRows(), IsEmpty());
    engine.value = Engine(66, 8, 1);
    EXPECT_THAT(ConfigurationRows(), IsEmpty());
    EXPECT_TRUE(Messages().empty());

    engine.value = Engine(68, 8, 1);
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TRANSFER, {"TAB_CNFENG"});
    EXPECT_THAT(ConfigurationRows(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nDll transfert error"));
}

} // namespace
} // namespace etam47::test
