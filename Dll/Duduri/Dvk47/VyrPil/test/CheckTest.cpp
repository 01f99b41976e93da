#include "PilFixture.h"

#include <gtest/gtest.h>

namespace vyrpil::test
{
namespace
{

struct ModuleCase
{
    const char* what;
    ModuleSetup setup;
    std::vector<std::wstring> lines; // the module's report lines; none: the module is valid
};

class ModuleCheck : public VyrPilTest, public testing::WithParamInterface<ModuleCase>
{
};

TEST_P(ModuleCheck, ReportsEachFaultAndMarksTheRecord)
{
    Build({GetParam().setup});
    Open();
    const std::vector<std::wstring>& lines = GetParam().lines;
    std::vector<std::wstring> rows;
    if (!lines.empty())
    {
        rows.push_back(L"MODULE 0");
        rows.insert(rows.end(), lines.begin(), lines.end());
        rows.push_back(L"");
    }
    EXPECT_EQ(ReportRows(), rows);
    EXPECT_EQ(pil->Save(8, kConfig), lines.empty());
    EXPECT_EQ(host.calibset.At(RecordName(0)).errorMark, !lines.empty());
}

const wchar_t* const kUnknownType = L"Unknown configuration type";

INSTANTIATE_TEST_SUITE_P(
    Pil, ModuleCheck,
    testing::Values(
        ModuleCase{"NotActivatedWithoutInputs", {.word = 0}, {}},
        ModuleCase{"TwoTypes", {.word = 0x0003}, {L"Many pilot configurations selected together"}},
        ModuleCase{
            "MemorisedWithoutType",
            {.word = 0x8000},
            {L"No configuration selected but the value is initialised or is memorized at ECU switch off"}},
        ModuleCase{"ForceMemorisedAlone", {.word = 0x4002}, {kUnknownType}},
        ModuleCase{"AverageMemorisedAndForced", {.word = 0xC002, .allowed = 0xC002}, {}},
        ModuleCase{"TypeNotAllowed", {.word = PILOT_DIFFERENTIAL, .allowed = 0x0003}, {kUnknownType}},
        ModuleCase{"CoordinateMemorised", {.word = 0x8001}, {kUnknownType}},
        ModuleCase{"SignedDivisionForced", {.word = 0x2020}, {}},
        ModuleCase{"AverageForced", {.word = 0x2002}, {kUnknownType}},
        ModuleCase{"MaskMemorisedWithValueTwo",
                   {.word = 0x8040, .first = 2, .vertical = VAR_IN1},
                   {L"Incorrect value of memorization and/or initialization"}},
        ModuleCase{"AverageWithoutInputs", {.word = PILOT_AVERAGE}, {}},
        ModuleCase{"AverageWithHorizontalOnly",
                   {.word = PILOT_AVERAGE, .horizontal = VAR_IN2},
                   {L"Pilot module average configuration without goal variable to average"}},
        ModuleCase{"MaskWithHorizontalOnly",
                   {.word = PILOT_MASK_ALL_RESET, .horizontal = VAR_IN2},
                   {L"Pilot module mask configuration without input variable for calculation"}},
        ModuleCase{"UnknownVerticalInput",
                   {.word = PILOT_COORDINATE, .vertical = NO_NAME},
                   {L"Pilot module map verticale scale input data not known by the ECU"}},
        ModuleCase{"InputsWithoutType",
                   {.word = 0, .vertical = VAR_IN1, .horizontal = VAR_IN2},
                   {L"Pilot module map verticale scale selected with no configuration selected",
                    L"Pilot module map horizontale scale selected with no configuration selected"}},
        ModuleCase{"FaultsAddUp",
                   {.word = 0x8001, .horizontal = NO_NAME},
                   {kUnknownType, L"Pilot module map horizontal scale input data not known by the ECU"}}),
    [](const testing::TestParamInfo<ModuleCase>& info) { return info.param.what; });

class Checks : public VyrPilTest
{
};

TEST_F(Checks, UnknownStructureMarks)
{
    Build({{.word = PILOT_COORDINATE}});
    std::vector<uint16_t>& record = std::get<std::vector<uint16_t>>(host.calibset.At(RecordName(0)).value);
    record[2] = 7;
    Open();
    EXPECT_EQ(ReportRows(),
              (std::vector<std::wstring>{L"MODULE 0", L"Unknown configuration table structure", L""}));
}

TEST_F(Checks, TypeAboveItsMaximumCountUntilAModuleLeavesIt)
{
    Build({{.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}});
    std::get<std::vector<uint32_t>>(host.calibset.At(kLimits).value)[3] = 2;
    Open();
    EXPECT_EQ(ReportRows(),
              (std::vector<std::wstring>{L"There are too many modules configured on the type "
                                         L"\"Coordinate calculation\" (3). The ECU cannot accept "
                                         L"more than 2",
                                         L""}));
    EXPECT_FALSE(pil->Save(8, kConfig));

    Change(RecordName(2), Record({.word = PILOT_AVERAGE}));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(pil->Save(8, kConfig));
}

// A record re-read shorter while its name's class answers 0 keeps its state: nothing reads past it.
TEST_F(Checks, ShortRecordUnderAKeptStateIsNeverReadPast)
{
    Build({{.word = PILOT_COORDINATE, .first = 0xFFFF}});
    Open();
    host.calibset.At(RecordName(0)).flags = 0;
    Change(RecordName(0), host::Sized16({2, 6}));
    EXPECT_EQ(pil->Display("MAPPILOT", 8, MapId(0), 0x12, 0), "      18");
    EXPECT_EQ(pil->Display("VALPILOT", 8, VariableId(0), 0x12, 0), "        ");
    Change(kInputs, Words16(kInputs));
    EXPECT_EQ(Text(ObjectName(0)), "Error or unknown configuration\n");
}

} // namespace
} // namespace vyrpil::test
