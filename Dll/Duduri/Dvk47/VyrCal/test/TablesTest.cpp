// The descriptor's and the calibration table's shapes, and the result words, without a host.

#include "../CalDescriptor.h"
#include "../CalTable.h"

#include "Framework/Protocol/ModuleInstance.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using namespace vyrcal;

std::vector<uint32_t> Sized(std::vector<uint32_t> body)
{
    body.insert(body.begin(), static_cast<uint32_t>((body.size() + 1) * 4));
    return body;
}

TEST(CalDescriptorTest, ShapesAccepted)
{
    struct Case
    {
        const char* what;
        std::vector<uint32_t> words;
        bool valid;
    };
    const std::vector<Case> cases{
        {"three identifiers and no table", Sized({1, 2, 3}), false},
        {"a table without its input", Sized({1, 2, 3, 4}), false},
        {"one table", Sized({1, 2, 3, 4, 5}), true},
        {"size word not the length", {28, 1, 2, 3, 4, 5}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalDescriptor::Read(c.words).has_value(), c.valid) << c.what;
    const auto two = CalDescriptor::Read(Sized({1, 2, 3, 10, 11, 20, 21}));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->TableCount(), 2u);
    EXPECT_EQ(two->TableId(1), 20u);
    EXPECT_EQ(two->InputId(1), 21u);
    EXPECT_EQ(two->CommandConfigId(), 3u);
}

TEST(CalTableTest, Verdicts)
{
    const std::vector<uint16_t> valid{28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 500, 4500, 0, 1000};
    // The valid table with words from `word` on replaced.
    auto with = [&](size_t word, uint16_t value, std::optional<uint16_t> next = std::nullopt)
    {
        std::vector<uint16_t> t = valid;
        t[word] = value;
        if (next)
            t[word + 1] = *next;
        return t;
    };
    struct Case
    {
        const char* what;
        std::vector<uint16_t> words;
        int32_t state;
        uint32_t text;
    };
    const std::vector<Case> cases{
        {"valid", valid, CHECK_OK, 0},
        {"reversed ends", with(12, 1000, 0), CHECK_OK, 0},
        {"positions 0 and 500", with(13, 500), CHECK_ERRORS, IDS_TABLE_POSITIONS},
        {"eight words", {16, 1, 2, 0, 0, 0, 0, 0}, CHECK_FORMAT_UNKNOWN, IDS_TABLE_UNKNOWN},
        {"a map of two by one",
         {28, 2, 1, 0, 0, 0, 0, 0, 1000, 0, 5, 500, 0, 1000},
         CHECK_FORMAT_UNKNOWN,
         IDS_TABLE_UNKNOWN},
        {"second axis not increasing", with(11, 400), CHECK_FORMAT_UNKNOWN, IDS_TABLE_UNKNOWN},
    };
    for (const Case& c : cases)
    {
        const TableVerdict verdict = JudgeCalibrationTable(c.words);
        EXPECT_EQ(verdict.state, c.state) << c.what;
        EXPECT_EQ(verdict.textId, c.text) << c.what;
    }
}

TEST(CalTableTest, ResultWordsPutTheLowerReadingFirst)
{
    std::vector<uint16_t> table = DefaultCalibrationTable();
    ASSERT_EQ(JudgeCalibrationTable(table).state, CHECK_OK);
    SetResultWords(table, 500, 4500);
    EXPECT_EQ(std::vector<uint16_t>(table.begin() + 10, table.end()),
              (std::vector<uint16_t>{500, 4500, 0, 1000}));
    SetResultWords(table, 3200, 2500);
    EXPECT_EQ(std::vector<uint16_t>(table.begin() + 10, table.end()),
              (std::vector<uint16_t>{2500, 3200, 1000, 0}));
    std::vector<uint16_t> shortTable{16, 1, 2};
    SetResultWords(shortTable, 1, 2);
    EXPECT_EQ(shortTable.size(), 3u);
}

} // namespace
