#include "Framework/Tables/MeasurementInputTable.h"

#include <gtest/gtest.h>

namespace
{

using Words = std::vector<uint16_t>;

// Three records: ids 0x10001, 0x10002, 0x10001 again, on channels 0x250, 0x0FF and 0x650.
Words ThreeRecords()
{
    Words table(1 + 3 * 16, 0);
    table[0] = static_cast<uint16_t>(table.size() * 2);
    auto record = [&](size_t k, uint16_t low, uint16_t high, uint16_t channel)
    {
        table[1 + 16 * k] = low;
        table[2 + 16 * k] = high;
        table[7 + 16 * k] = channel;
    };
    record(0, 1, 1, 0x250);
    record(1, 2, 1, 0x0FF);
    record(2, 1, 1, 0x650);
    return table;
}

TEST(MeasurementInputTable, ReadsWholeRecordsAndKeepsTheLastClassOfAnIdentifier)
{
    const Words table = ThreeRecords();
    const MeasurementInputTable view(table);
    EXPECT_TRUE(view.HoldsRecords());
    ASSERT_EQ(view.Count(), 3u);
    EXPECT_EQ(view.Classes(), (std::map<uint32_t, uint32_t>{{0x10001, 0x80}, {0x10002, 0}}));
    ASSERT_TRUE(view.Find(0x10001));
    EXPECT_EQ(view.Find(0x10001)->channel, 0x250);
    EXPECT_FALSE(view.Find(0x10003));
    EXPECT_FALSE(view.Record(3));

    Words cut = table;
    cut.pop_back();
    EXPECT_FALSE(MeasurementInputTable(cut).HoldsRecords());
    EXPECT_EQ(MeasurementInputTable(cut).Count(), 2u);
    EXPECT_FALSE(MeasurementInputTable(cut).Record(2));
    EXPECT_FALSE(MeasurementInputTable(Words{2}).HoldsRecords());
    EXPECT_EQ(MeasurementInputTable(Words{}).Count(), 0u);
    EXPECT_FALSE(MeasurementInputTable(Words(20, 0)).HoldsRecords());
}

TEST(MeasurementInputTable, WritesSixteenWordsPerRecordUnderTheSizeWord)
{
    MeasurementInput connected;
    connected.measurementId = 0x00120034;
    connected.rawValueId = 0x00050006;
    connected.channel = 0x0101;
    connected.channelParameters = 1;
    connected.errorReplacement = 500u << 16;
    connected.blackOutLimit = 10;
    connected.shortCircuitLimit = 900;
    const MeasurementInput unconnected{.measurementId = 0x00120035};

    const Words words = MeasurementInputWords({connected, unconnected});
    ASSERT_EQ(words.size(), 33u);
    EXPECT_EQ(words[0], 66);
    EXPECT_EQ(Words(words.begin() + 1, words.begin() + 17),
              (Words{0x34, 0x12, 6, 5, 0, 0xFFFF, 0x101, 1, 0, 0xFFFF, 0, 500, 0, 0xFFFF, 10, 900}));
    EXPECT_EQ(Words(words.begin() + 17, words.end()), (Words{0x35, 0x12, 0, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0, 0,
                                                             0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));

    const MeasurementInputTable view(words);
    EXPECT_EQ(view.Record(0), connected);
    EXPECT_EQ(view.Record(1), unconnected);
    EXPECT_EQ(MeasurementInputWords({}), Words{2});
}

} // namespace
