// The limiter configuration's load and the limiter table's check as the host sees them: the
// report's lines, the save verdict, the error mark and the scale inputs told to the maps.

#include "LimFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace limtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMajor = "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                           "saved:\nHomogeneity control of RPM limiter calibration aborted.\nContact Orvane";

class LimCheck : public LimTest
{
protected:
    std::vector<std::string> OpenAndReport(uint32_t index)
    {
        lim->Open(index, "CNF_LIM");
        return ReportRows();
    }
};

TEST_F(LimCheck, ConfigurationsThatCannotBeUsedFailTheLoadAndTheSave)
{
    struct Case
    {
        const char* what;
        std::function<void(Calibset&)> change;
    };
    const std::vector<Case> cases{
        {"36 bytes",
         [](Calibset& set) {
             set.At("CNF_LIM").value = Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x506, 3, 0});
         }},
        {"no allowed target",
         [](Calibset& set) {
             set.At("CNF_LIM").value = Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x506, 0x10000});
         }},
        {"allowed targets 4",
         [](Calibset& set) {
             set.At("CNF_LIM").value = Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x506, 4});
         }},
        {"word 6 names nothing",
         [](Calibset& set) {
             set.At("CNF_LIM").value = Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x999, 3});
         }},
        {"a map names nothing",
         [](Calibset& set) {
             set.At("CNF_LIM").value = Sized32({0x501, 0x502, 0x503, 0x999, 0x505, 0x506, 3});
         }},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        const Value kept = host.calibset.At("CNF_LIM").value;
        c.change(host.calibset);
        lim->Open(index, "CNF_LIM");
        EXPECT_THAT(Boxes(), ElementsAre(kMajor)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("CNF_LIM")) << c.what;
        EXPECT_EQ(host.log.Count(ACT_SET_MAP_HORIZONTAL_INPUT), 0u) << c.what;
        EXPECT_FALSE(lim->Save(index, "CNF_LIM")) << c.what;
        host.calibset.At("CNF_LIM").value = kept;
        Forget();
        ++index;
    }
}

TEST_F(LimCheck, TargetAndInputFaultsAreEachReportedAndRefuseTheSave)
{
    auto with = [](std::initializer_list<std::pair<size_t, uint16_t>> words)
    {
        std::vector<uint16_t> body = LimBody();
        for (const auto& [word, value] : words)
            body[word - 1] = value;
        return body;
    };
    struct Case
    {
        const char* what;
        uint32_t allowed;
        std::vector<uint16_t> body;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"both allowed, both chosen", 3, with({{9, 3}}), {}},
        {"injection allowed, ignition chosen", 1, with({{9, 2}}), {"Unknown limiter configuration type"}},
        {"no target", 3, with({{9, 0}}), {"Error in selected RPM limiter configuration"}},
        {"directory wrong, the other tests still run",
         2,
         with({{2, 15}, {9, 1}}),
         {"Unknown limiter configuration table structure", "Unknown limiter configuration type"}},
        {"pair 5, 0 names nothing",
         3,
         with({{23, 5}, {24, 0}}),
         {"Modification map vertical scale input data not known by the ECU"}},
        {"low half 0 is no input whatever the high half", 3, with({{29, 0}, {30, 0x1234}}), {}},
        {"a known input", 3, with({{17, kGear & 0xFFFF}, {18, kGear >> 16}}), {}},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetAllowed(c.allowed);
        SetTable(c.body);
        EXPECT_EQ(OpenAndReport(index), c.rows) << c.what;
        EXPECT_EQ(lim->Save(index, "CNF_LIM"), c.rows.empty()) << c.what;
        const auto marks = host.log.Of(ACT_SET_ERROR_MARK, "TAB_CNFLIMREG");
        ASSERT_EQ(marks.size(), 1u) << c.what;
        EXPECT_EQ(marks[0].payload.integer, c.rows.empty() ? 0 : 1) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(LimCheck, AValidTableTellsTheSevenScaleInputsWithNoneAsMinusOne)
{
    std::vector<uint16_t> body = LimBody();
    body[16] = kGear & 0xFFFF; // the cutoff map's horizontal input
    body[17] = kGear >> 16;
    SetTable(body);
    lim->Open(9, "CNF_LIM");
    std::vector<std::string> told;
    for (const Request& request : host.log.All())
        if (request.code == ACT_SET_MAP_VERTICAL_INPUT || request.code == ACT_SET_MAP_HORIZONTAL_INPUT)
            told.push_back((request.code == ACT_SET_MAP_VERTICAL_INPUT ? "V " : "H ") + request.name + " " +
                           std::to_string(request.payload.integer));
    EXPECT_THAT(told,
                ElementsAre("H MAP_LIMCUT " + std::to_string(kGear), "V MAP_LIMPER " + std::to_string(kRpm),
                            "H MAP_LIMPER -1", "V MAP_LIMMOD -1", "H MAP_LIMMOD -1", "V MAP_LIMSLI -1",
                            "H MAP_LIMSLI -1"));
    EXPECT_EQ(host.calibset.At("MAP_LIMPER").verticalInput, kRpm);
}

TEST_F(LimCheck, ATableOfNoCheckedClassIsNotCheckedAndItsDataCountAsNotReceived)
{
    host.calibset.At("TAB_CNFLIMREG").flags = 0;
    SetTable({1, 2, 3});
    EXPECT_THAT(OpenAndReport(9), IsEmpty());
    EXPECT_TRUE(lim->Save(9, "CNF_LIM"));
    EXPECT_EQ(host.log.Count(ACT_SET_ERROR_MARK), 0u);
    Forget();
    lim->Call("DEBSETLIM", 9, "ACT_LIM");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nThe data to be tuned has not been received from the machine\n\n"
                            "The setting can not be done yet"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_LIM"));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

} // namespace
} // namespace limtest
