#include "Framework/Tables/EngineTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(EngineTables, OnlyTheExactSizesWithAMatchingSizeWordAreTheLayouts)
{
    struct Case
    {
        size_t words;
        uint16_t sizeWord;
        bool engine, flywheel;
    };
    for (const Case& c : {Case{34, 68, true, false}, Case{34, 69, false, false}, Case{34, 70, false, false},
                          Case{33, 68, false, false}, Case{17, 34, false, true}, Case{17, 35, false, false},
                          Case{18, 34, false, false}, Case{0, 0, false, false}})
    {
        std::vector<uint16_t> words(c.words, 0);
        if (!words.empty())
            words[0] = c.sizeWord;
        EXPECT_EQ(EngineTable(words).IsLayout(), c.engine) << c.words << " " << c.sizeWord;
        EXPECT_EQ(FlywheelTable(words).IsLayout(), c.flywheel) << c.words << " " << c.sizeWord;
    }
}

TEST(EngineTables, WheelsDecodeTheirTeethOccurrencesAndMarkKind)
{
    struct Case
    {
        uint16_t word;
        int actual, occurrences, nominal, kind;
    };
    for (const Case& c :
         {Case{0x3C3A, 58, 1, 60, -2}, Case{0x2423, 35, 1, 36, -1}, Case{0x0C0D, 13, 1, 12, 1},
          Case{0x2424, 36, 1, 36, 0}, Case{0x3C79, 57, 2, 60, -1}})
    {
        std::vector<uint16_t> words(FLYWHEEL_WORDS, 0);
        words[FLY_TEETH] = c.word;
        const FlywheelTable flywheel(words);
        EXPECT_EQ(flywheel.ActualTeeth(), c.actual) << std::hex << c.word;
        EXPECT_EQ(flywheel.Occurrences(), c.occurrences) << std::hex << c.word;
        EXPECT_EQ(flywheel.NominalTeeth(), c.nominal) << std::hex << c.word;
        EXPECT_EQ(flywheel.MarkKind(), c.kind) << std::hex << c.word;
        EXPECT_EQ(FlywheelWord(c.actual, c.occurrences, c.nominal), c.word);
    }
}

TEST(EngineTables, PhaseSlotsAndScalePairsReadTheirBitsAndNothingPastTheTable)
{
    std::vector<uint16_t> fly(FLYWHEEL_WORDS, 0);
    fly[FLY_PHASES] = 0xE402; // type 2; cams 0 (main), 1, 2, 3
    fly[FLY_FIRST_PHASE_INPUT + 3] = 0x0705;
    const FlywheelTable flywheel(fly);
    EXPECT_EQ(flywheel.MainPhaseType(), 2);
    EXPECT_EQ(flywheel.Camshaft(0), 0);
    EXPECT_EQ(flywheel.Camshaft(1), 1);
    EXPECT_EQ(flywheel.Camshaft(2), 2);
    EXPECT_EQ(flywheel.Camshaft(3), 3);
    EXPECT_EQ(flywheel.Marks(3), 5);
    EXPECT_EQ(flywheel.CrankTooth(3), 7);
    EXPECT_EQ(flywheel.Marks(4), 0);

    std::vector<uint16_t> eng(ENGINE_TABLE_WORDS, 0);
    eng[ENG_RAIL1_VERTICAL] = 0x0012;
    eng[ENG_RAIL1_VERTICAL + 1] = 0x0003;
    eng[ENG_RAIL2_VERTICAL + 1] = SCALE_NONE_HIGH;
    const EngineTable engine(eng);
    EXPECT_EQ(engine.ScaleInput(ENG_RAIL1_VERTICAL), 0x00030012u);
    EXPECT_FALSE(engine.NoScaleInput(ENG_RAIL1_VERTICAL));
    EXPECT_TRUE(engine.NoScaleInput(ENG_RAIL2_VERTICAL));
    EXPECT_EQ(engine.Angle(12), 0);
    const EngineTable shortTable(std::vector<uint16_t>{4, 1});
    EXPECT_EQ(shortTable.Cylinders(), 0);
    EXPECT_EQ(shortTable.ScaleInput(ENG_RAIL1_HORIZONTAL), 0u);
}

} // namespace
