#include "../ToothTables.h"

#include "Framework/Tables/EngineTables.h"

#include <gtest/gtest.h>

namespace
{

using vyremg::GenerateFlywheelTables;
using vyremg::ToothTables;
using vyremg::Words;

Words Engine(uint16_t cylinders)
{
    Words engine(ENGINE_TABLE_WORDS, 0);
    engine[0] = ENGINE_TABLE_BYTES;
    engine[ENG_CYLINDERS] = cylinders;
    return engine;
}

Words Wheel(uint16_t word)
{
    Words flywheel(FLYWHEEL_WORDS, 0);
    flywheel[0] = FLYWHEEL_BYTES;
    flywheel[FLY_TEETH] = word;
    return flywheel;
}

uint32_t Word32(const Words& t, size_t low)
{
    return t[low] | static_cast<uint32_t>(t[low + 1]) << 16;
}

TEST(ToothTables, SixtyMinusTwoWithFourCylinders)
{
    Words flywheel = Wheel(0x3C3A);
    ToothTables teeth;
    ASSERT_TRUE(GenerateFlywheelTables(flywheel, Engine(4), teeth));
    EXPECT_EQ(flywheel[FLY_TOOTH_BOUNDS], 57 * 256 + 56);
    EXPECT_EQ(flywheel[5], 32768);
    EXPECT_EQ(flywheel[6], 2185);
    EXPECT_EQ(Word32(flywheel, 7), 3000000u);
    EXPECT_EQ(Word32(flywheel, 9), 30000000u);
    ASSERT_EQ(teeth.interval.size(), 1u + 117);
    ASSERT_EQ(teeth.angle.size(), 1u + 116);
    ASSERT_EQ(teeth.position.size(), 1u + 120);
    ASSERT_EQ(teeth.reference.size(), 1u + 116);
    for (const Words* table : {&teeth.interval, &teeth.angle, &teeth.position, &teeth.reference})
        EXPECT_EQ((*table)[0], table->size() * 2);
    EXPECT_EQ(teeth.angle[1], 0);
    for (size_t i = 1; i < 116; ++i)
    {
        const int step = teeth.angle[i + 1] - teeth.angle[i];
        if (i == 58)
            EXPECT_NEAR(step, 1638, 1) << i;
        else
            EXPECT_TRUE(step == 546 || step == 547) << i << " " << step;
    }
    // A position in the gap points back to the tooth before it, two and three pitches later ...
    EXPECT_EQ(teeth.position[1 + 58], 0x2000 * 1 + 57);
    EXPECT_EQ(teeth.position[1 + 59], 0x2000 * 2 + 57);
    // ... and the first position after it three pitches back to that tooth.
    EXPECT_EQ(teeth.position[1 + 60], 0x2000 * 3 + 57);
    // Before the tooth after the gap, the last regular pitch ends at tooth 56.
    EXPECT_EQ(teeth.reference[1 + 58], 2 * 56);
}

TEST(ToothTables, TwelvePlusOneNeverPositionsTheExtraTooth)
{
    Words flywheel = Wheel(0x0C0D);
    ToothTables teeth;
    ASSERT_TRUE(GenerateFlywheelTables(flywheel, Engine(4), teeth));
    ASSERT_EQ(teeth.position.size(), 1u + 24);
    for (size_t j = 1; j < teeth.position.size(); ++j)
    {
        EXPECT_EQ(teeth.position[j] & 0xE000, 0x2000) << j;
        const int tooth = teeth.position[j] & 0x1FFF;
        EXPECT_NE(tooth, 11) << j;
        EXPECT_NE(tooth, 24) << j;
    }
    EXPECT_EQ(flywheel[5], 49152);
    EXPECT_EQ(Word32(flywheel, 7), 5000000u);
}

TEST(ToothTables, RegularThirtySixWithSixCylinders)
{
    Words flywheel = Wheel(0x2424);
    ToothTables teeth;
    ASSERT_TRUE(GenerateFlywheelTables(flywheel, Engine(6), teeth));
    ASSERT_EQ(teeth.interval.size(), 1u + 73);
    for (int i = 0; i <= 72; ++i)
        EXPECT_EQ(teeth.interval[1 + static_cast<size_t>(i)],
                  ((i - 13 + 144) % 72) * 512 + ((i - 1 + 72) % 72) * 2)
            << i;
    EXPECT_EQ(flywheel[5], 0);
    EXPECT_EQ(teeth.position[1], 0x2000 + 71);
    EXPECT_EQ(teeth.position[2], 0x2000 + 0);
}

TEST(ToothTables, AWheelOutsideTheKindsEmptiesTheTablesAndLeavesTheFlywheel)
{
    for (uint16_t word : {uint16_t(0x0C0E), uint16_t(0x3C00)})
    {
        Words flywheel = Wheel(word);
        const Words before = flywheel;
        ToothTables teeth{{1}, {2}, {3}, {4}};
        EXPECT_FALSE(GenerateFlywheelTables(flywheel, Engine(4), teeth)) << word;
        EXPECT_EQ(flywheel, before);
        EXPECT_TRUE(teeth.interval.empty() && teeth.angle.empty() && teeth.position.empty() &&
                    teeth.reference.empty());
    }
    Words flywheel = Wheel(0x3C3A);
    ToothTables teeth;
    EXPECT_FALSE(GenerateFlywheelTables(flywheel, Engine(0), teeth));
}

TEST(ToothTables, MarkWordByPhaseType)
{
    struct Case
    {
        int marks, nominal, actual, type, o;
        uint16_t word;
    };
    for (const Case& c : {Case{4, 60, 58, 4, 1, 45}, Case{1, 60, 58, 2, 1, 58}, Case{1, 36, 35, 5, 1, 35},
                          Case{3, 36, 35, 5, 1, 34}, Case{2, 36, 36, 3, 1, 36}, Case{2, 36, 36, 0, 1, 0}})
        EXPECT_EQ(vyremg::MarkWord(c.marks, c.nominal, c.actual, c.type, c.o), c.word)
            << c.type << " " << c.marks;
}

} // namespace
