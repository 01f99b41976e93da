#include "PilFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vyrpil::test
{
namespace
{

using Edit = std::function<void(host::Host& h)>;

std::vector<uint32_t>& Words32(host::Host& h, const char* name)
{
    return std::get<std::vector<uint32_t>>(h.calibset.At(name).value);
}

// Resizes a 32-bit table, keeping its size word true.
Edit Resize(const char* name, size_t words)
{
    return [=](host::Host& h)
    {
        std::vector<uint32_t>& table = Words32(h, name);
        table.resize(words, 0);
        table[0] = static_cast<uint32_t>(4 * words);
    };
}

Edit SetWord(const char* name, size_t word, uint32_t value)
{
    return [=](host::Host& h) { Words32(h, name)[word] = value; };
}

struct LoadCase
{
    const char* what;
    Edit edit;
    bool loads;
};

class Load : public VyrPilTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(Load, OpensOrFailsWithTheMajorError)
{
    Build({{.word = PILOT_COORDINATE}});
    GetParam().edit(host);
    Open();
    const bool loads = GetParam().loads;
    EXPECT_EQ(Rows().has_value(), loads);
    EXPECT_EQ(!Boxes().empty() && Boxes().back().find("configurations aborted") != std::string::npos, !loads);
    EXPECT_EQ(EndedActions().size(), loads ? 0u : 1u);
    EXPECT_EQ(pil->Save(8, kConfig), loads);
}

INSTANTIATE_TEST_SUITE_P(
    Pil, Load,
    testing::Values(LoadCase{"OneModuleInNineWords", [](host::Host&) {}, true},
                    LoadCase{"EightWords", Resize(kConfig, 8), false},
                    LoadCase{"TenWords", Resize(kConfig, 10), false},
                    LoadCase{"SizeWordNotTheWordCount", SetWord(kConfig, 0, 40), false},
                    LoadCase{"LimitsOfThirtyWords", Resize(kLimits, 30), false},
                    LoadCase{"LimitsOfThirtyTwoWords", Resize(kLimits, 32), false},
                    LoadCase{"TypeSixLowestAboveHighest", SetWord(kLimits, 16, 0x10000), false},
                    LoadCase{"TypeSevenLowestAboveHighest", SetWord(kLimits, 19, 0x10000), true},
                    LoadCase{"AllowedWithoutType", SetWord(kConfig, 8, 0x2000), false},
                    LoadCase{"AllowedOutsideTheBits", SetWord(kConfig, 8, 0x1400), false},
                    LoadCase{"AllowedEveryBit", SetWord(kConfig, 8, 0xE3FF), true},
                    LoadCase{"UnreadableRecord",
                             [](host::Host& h)
                             { h.faults.Fail(ACT_READ_VALUE, host::HOST_ERR_DATA, {RecordName(0)}); },
                             false},
                    LoadCase{"UnknownOrderTable", SetWord(kConfig, 2, NO_NAME), false},
                    LoadCase{"UnknownDescriptionObject", SetWord(kConfig, 7, NO_NAME), false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.what; });

// A record of another size loads, and its check reports it as not known by the ECU.
TEST_F(VyrPilTest, RecordOfTwelveWordsLoadsAndIsUnknown)
{
    Build({{.word = PILOT_COORDINATE}});
    std::vector<uint16_t> record = Record({.word = PILOT_COORDINATE});
    record.push_back(0);
    record[0] = 24;
    host.calibset.At(RecordName(0)).value = record;
    Open();
    EXPECT_EQ(ReportRows(),
              (std::vector<std::wstring>{L"MODULE 0", L"CALIBSET MAJOR ERROR",
                                         L"This Calibset cannot be used and cannot be saved:",
                                         L"Pilot module configuration not known by the ECU", L""}));
    EXPECT_FALSE(pil->Save(8, kConfig));
    EXPECT_EQ(Text(ObjectName(0)), "Error or unknown configuration\n");
}

} // namespace
} // namespace vyrpil::test
