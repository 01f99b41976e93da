#include "ConfigurationTable.h"
#include "FlywheelTable.h"
#include "OutputSummary.h"

#include "Framework/Tables/CommandConfigTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vyrcmd;

namespace
{

std::vector<uint32_t> TableOfWords(size_t count)
{
    std::vector<uint32_t> words(count, 0);
    words[0] = static_cast<uint32_t>(4 * count);
    return words;
}

OutputCapabilities Caps(uint32_t modes, uint32_t twin = NO_TWIN)
{
    OutputCapabilities caps;
    caps.modes = modes;
    caps.twin = twin;
    return caps;
}

} // namespace

TEST(ConfigurationTable, SizeMustBeHeaderAndWholeRows)
{
    EXPECT_FALSE(ParseConfigurationTable(TableOfWords(5)));
    EXPECT_FALSE(ParseConfigurationTable(TableOfWords(42)));
    EXPECT_FALSE(ParseConfigurationTable({}));
    auto words = TableOfWords(24);
    words[0] = 4 * 25;
    EXPECT_FALSE(ParseConfigurationTable(words));

    words = TableOfWords(43);
    words[5] = 0x11;      // row 0 word 0
    words[5 + 19] = 0x22; // row 1 word 0
    words[5 + 19 + 15] = 0;
    auto table = ParseConfigurationTable(words);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[1].configTableId, 0x22u);
    EXPECT_EQ(table->rows[1].caps.twin, 0u);
}

TEST(ConfigurationTable, CapabilityBounds)
{
    EXPECT_TRUE(CapabilitiesWithinBounds(Caps(0x8400), 1));
    EXPECT_FALSE(CapabilitiesWithinBounds(Caps(0x8800), 1));
    EXPECT_FALSE(CapabilitiesWithinBounds(Caps(0x4400), 1));
    EXPECT_FALSE(CapabilitiesWithinBounds(Caps(0x0001), 1));

    struct Case
    {
        size_t word;
        uint32_t highest, refused;
    };
    for (const Case& c : {Case{0, 0x7, 0x8}, Case{2, 0x01FFE3FF, 0x400}, Case{2, 0x01FFE3FF, 0x02000000},
                          Case{3, 0x3FFFFF, 0x400000}, Case{4, 0x3, 0x4}, Case{6, 0x7, 0x8}})
    {
        OutputCapabilities caps = Caps(0, 1);
        caps.allowedCodes[c.word] = c.highest;
        EXPECT_TRUE(CapabilitiesWithinBounds(caps, 2)) << c.word;
        caps.allowedCodes[c.word] |= c.refused;
        EXPECT_FALSE(CapabilitiesWithinBounds(caps, 2)) << c.word;
    }
}

TEST(ConfigurationTable, TwinFamiliesNeedATwinWithinTheTable)
{
    for (size_t word : {1u, 3u, 5u, 7u})
    {
        OutputCapabilities caps = Caps(0);
        caps.allowedCodes[word] = 1;
        EXPECT_FALSE(CapabilitiesWithinBounds(caps, 2)) << word;
        caps.twin = 1;
        EXPECT_TRUE(CapabilitiesWithinBounds(caps, 2)) << word;
        caps.twin = 2;
        EXPECT_FALSE(CapabilitiesWithinBounds(caps, 2)) << word;
    }
    EXPECT_TRUE(TwinsAreMutual({Caps(0, 1), Caps(0, 0), Caps(0)}));
    EXPECT_FALSE(TwinsAreMutual({Caps(0, 1), Caps(0, 2), Caps(0, 1)}));
    EXPECT_FALSE(TwinsAreMutual({Caps(0, 1), Caps(0)}));
}

TEST(ConfigurationTable, CodeListStartsWithNotUsedThenBitsInBaseOrder)
{
    OutputCapabilities caps;
    caps.allowedCodes[0] = 0x5;        // 0x1000, 0x1002
    caps.allowedCodes[2] = 0x01000001; // 0x2000, 0x2018
    caps.allowedCodes[7] = 0x1;        // 0x4800
    EXPECT_EQ(BuildCodeList(caps), (std::vector<uint16_t>{0x0001, 0x1000, 0x1002, 0x2000, 0x2018, 0x4800}));
    const std::vector<uint16_t> list = BuildCodeList(caps);
    for (uint32_t code : {0x0001u, 0x1000u, 0x1001u, 0x1002u, 0x101Fu, 0x2018u, 0x2020u, 0x4800u, 0x4801u,
                          0x11000u, 0x12000u, 0u})
        EXPECT_EQ(CodeListHolds(caps, code), std::find(list.begin(), list.end(), code) != list.end()) << code;
}

TEST(OutputSummary, ThreeWordsPerOutputUnderItsByteSize)
{
    OutputSummary summary;
    summary.Add(0x2000, 0x00050012);
    summary.Add(1, 0x00000013);
    const auto words = summary.Words();
    EXPECT_EQ(words, (std::vector<uint16_t>{14, 0x2000, 0x12, 0x5, 1, 0x13, 0}));
    std::vector<CommandConfigEntry> entries;
    ASSERT_TRUE(ReadCommandConfigTable(words, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].tableId, 0x00050012u);
    EXPECT_EQ(entries[1].code, 1u);
}

namespace
{

std::vector<uint16_t> Flywheel(uint16_t word1, uint16_t word6)
{
    std::vector<uint16_t> t(17, 0);
    t[0] = 34;
    t[1] = word1;
    t[6] = word6;
    return t;
}

} // namespace

TEST(FlywheelTable, BoundsThePulseCountByTheTeeth)
{
    CommandLimits limits;
    limits.maxSrelRead = 100;
    limits.maxSrel = 100;
    // 60 teeth: A = 120; D = 120 * 0x1000 = 0x78000 -> K = 7 + 1 = 8 -> 15.
    BoundPulseCountByFlywheel(Flywheel(0x3C3A, 0x1000), limits);
    EXPECT_EQ(limits.maxSrel, 15u);
    EXPECT_EQ(limits.minSrel, 1u);

    // Low half of D above 0x8000 adds one: D = 120 * 0x2200 = 0xFF000 -> K = 15 + 2 = 17 -> 7.
    BoundPulseCountByFlywheel(Flywheel(0x3C3A, 0x2200), limits);
    EXPECT_EQ(limits.maxSrel, 7u);

    CommandLimits zero;
    BoundPulseCountByFlywheel(Flywheel(0x003A, 0x1000), zero);
    EXPECT_EQ(zero.maxSrel, 0u);
    EXPECT_EQ(zero.minSrel, 0u);
}

TEST(FlywheelTable, PhaseSensorsNameTheirCamshafts)
{
    auto t = Flywheel(0x3C3A, 0);
    t[11] = (2 << 8) | (1 << 10) | (3 << 12); // main on cam 2, aux 1 on cam 1, aux 2 on cam 3
    t[13] = 1;
    t[14] = 0x0200; // aux 1 has no marks
    t[15] = 4;
    EXPECT_EQ(CamshaftsWithPhaseSensor(t), (std::array<bool, 4>{false, false, true, true}));
    for (uint16_t size : {35, 36})
    {
        t[0] = size;
        EXPECT_EQ(CamshaftsWithPhaseSensor(t), (std::array<bool, 4>{})) << size;
    }
}
