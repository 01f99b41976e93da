#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/GearboxTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(CommandConfigTable, OnlyTheSizeWordAndWholeRecordsAreRead)
{
    std::vector<CommandConfigEntry> entries;
    ASSERT_TRUE(ReadCommandConfigTable(std::vector<uint16_t>{8, 0x3001, 0x0012, 0x0005}, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].code, 0x3001u);
    EXPECT_EQ(entries[0].tableId, 0x00050012u);
    EXPECT_TRUE(ReadCommandConfigTable(std::vector<uint16_t>{2}, entries));
    EXPECT_TRUE(entries.empty());

    for (const std::vector<uint16_t>& bad : {std::vector<uint16_t>{}, std::vector<uint16_t>{6, 1, 2},
                                             std::vector<uint16_t>{9, 1, 2, 3}, std::vector<uint16_t>{4, 1}})
    {
        entries = {{1, 2}};
        EXPECT_FALSE(ReadCommandConfigTable(bad, entries)) << bad.size();
        EXPECT_TRUE(entries.empty());
    }
}

TEST(CommandConfigTable, WordsReadBackAsTheirRecords)
{
    const std::vector<CommandConfigEntry> records{{0x2808, 0x00020011}, {1, 0xFFFF0000}};
    const std::vector<uint16_t> words = CommandConfigWords(records);
    EXPECT_EQ(words, (std::vector<uint16_t>{14, 0x2808, 0x0011, 0x0002, 1, 0, 0xFFFF}));
    const CommandConfigTable table(words);
    EXPECT_TRUE(table.HoldsRecords());
    EXPECT_EQ(table.Entries(), records);
    EXPECT_FALSE(table.Record(2));
    EXPECT_TRUE(table.HasCode({COMMAND_MOTORISED_THROTTLE_0, COMMAND_MOTORISED_THROTTLE_1}));
    EXPECT_FALSE(table.HasCode({COMMAND_MOTORISED_THROTTLE_1}));
}

TEST(CommandConfigTable, AShortTableIsReadNoFurtherThanItsWholeRecords)
{
    const std::vector<uint16_t> words{12, 0x2809, 1, 2, 0x2808, 3};
    const CommandConfigTable table(words);
    EXPECT_FALSE(table.HoldsRecords());
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_FALSE(table.HasCode({0x2808}));
}

TEST(GearboxTable, GearsFollowTheHeadInWholeRecords)
{
    struct Case
    {
        size_t words;
        std::optional<size_t> gears;
    };
    for (const Case& c : {Case{45, 4}, Case{36, 1}, Case{33, std::nullopt}, Case{35, std::nullopt},
                          Case{20, std::nullopt}, Case{0, std::nullopt}})
        EXPECT_EQ(GearboxGearCount(std::vector<uint16_t>(c.words, 0)), c.gears) << c.words;
}

} // namespace
