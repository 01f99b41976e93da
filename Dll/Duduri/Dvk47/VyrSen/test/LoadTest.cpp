#include "SenFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vyrsen::test
{
namespace
{

using Edit = std::function<void(host::Calibset&)>;

std::vector<uint32_t>& Words32(host::Calibset& set, const std::string& name)
{
    return std::get<std::vector<uint32_t>>(set.At(name).value);
}

// Sets word k of the configuration's record 0.
Edit RecordWord(size_t k, uint32_t value)
{
    return [=](host::Calibset& set) { Words32(set, kConfig)[8 + k] = value; };
}

// Resizes a 32-bit table, keeping its size word true.
Edit Resize(const char* name, size_t words)
{
    return [=](host::Calibset& set)
    {
        auto& w = Words32(set, name);
        w.resize(words, 0);
        w[0] = static_cast<uint32_t>(4 * w.size());
    };
}

struct LoadCase
{
    const char* name;
    Edit edit;
};

class LoadFailure : public VyrSenTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(LoadFailure, EndsTheOpenWithTheMajorError)
{
    Build({{.channel = PIN1, .averageConfig = true}, {.channel = PIN2}});
    GetParam().edit(host.calibset);
    Open();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(L"Homogeneity control of measurement inputs management aborted"),
              std::wstring::npos);
    EXPECT_EQ(Count(ACT_END_ACTION, kConfig), 1u);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), 0u);
    EXPECT_FALSE(sen->Save(8, kConfig));
}

INSTANTIATE_TEST_SUITE_P(
    Sen, LoadFailure,
    testing::Values(
        LoadCase{"NoRecord", Resize(kConfig, 8)}, LoadCase{"RecordCut", Resize(kConfig, 8 + 22 + 1)},
        LoadCase{"ChannelCodeBelowPins", [](host::Calibset& s) { Words32(s, kChannels)[1] = 0x00FF; }},
        LoadCase{"ChannelCodeAbovePins", [](host::Calibset& s) { Words32(s, kChannels)[1] = 0x0A00; }},
        LoadCase{"ChannelTableOdd", Resize(kChannels, 2 * 8)}, LoadCase{"NoAllowedKind", RecordWord(9, 0)},
        LoadCase{"AllowedKindUnknown", RecordWord(9, 0x0002)},
        LoadCase{"FlagUnknown", RecordWord(10, 0x0004)}, LoadCase{"AverageWithoutMap", RecordWord(5, 0)},
        LoadCase{"DescriptionMissing", RecordWord(7, 0x999)},
        LoadCase{"CompanionTableMissing", [](host::Calibset& s) { Words32(s, kConfig)[7] = 0x998; }},
        LoadCase{"UserListZero", [](host::Calibset& s) { s.userValues["VALUSER_LSTRYC"] = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

class Load : public VyrSenTest
{
};

// Without map rights the conversion map is not read, and an object whose attribute 12 is 0 is
// not kept: both pairs of the written record name nothing.
TEST_F(Load, MapRightsAndKeptObjectsDecideWhatIsRead)
{
    Build({{.channel = PIN1, .conversionMap = true, .rawValue = true}});
    host.calibset.At("RAW_0").attr12 = 0;
    host.calibset.Doc(8).accessLevels[5] = 6;
    Open();
    EXPECT_EQ(Count(ACT_READ_VALUE, "MAP_CNV_0"), 0u);
    const std::vector<uint16_t> record = Written(0);
    ASSERT_EQ(record.size(), 16u);
    EXPECT_EQ(std::vector<uint16_t>(record.begin() + 2, record.begin() + 6),
              (std::vector<uint16_t>{0, 0xFFFF, 0, 0xFFFF}));
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "RAW_0"), 0u);
    EXPECT_TRUE(sen->Save(8, kConfig));
}

TEST_F(Load, MapAndRawValueKeptWithRights)
{
    Build({{.channel = PIN1, .conversionMap = true, .rawValue = true}});
    Open();
    const std::vector<uint16_t> record = Written(0);
    ASSERT_EQ(record.size(), 16u);
    EXPECT_EQ(std::vector<uint16_t>(record.begin() + 2, record.begin() + 6),
              (std::vector<uint16_t>{0x2C0, 0, 0x260, 0}));
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "RAW_0"), 1u);
}

} // namespace
} // namespace vyrsen::test
