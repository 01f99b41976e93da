#include "TmoFixture.h"

#include "../StringIds.h"

#include <plat/Text.h>

namespace tmotest
{
namespace
{

const std::string kMachine = "MACHINE\n";
const std::string kMajorError = "CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n";

// The report's rows and the error marks sent on the table, by its command word.
TEST_F(TmoTest, CheckGivesOneFaultLineAndMarksTheTable)
{
    struct Case
    {
        std::vector<uint16_t> body;
        std::vector<std::string> rows;
        std::vector<int32_t> marks;
    };
    const std::vector<std::string> unknownFormat{"CALIBSET MAJOR ERROR",
                                                 "This Calibset cannot be used and cannot be saved:",
                                                 "Engine commands tests configuration not known by the ECU"};
    const Case cases[] = {
        {{0, 0, 0, 0}, unknownFormat, {1}},
        {{0x6000, 0, 0}, {"Error in engine commands tests configuration"}, {1}},
        {{0x0100, 0, 0}, {"Unknown engine commands tests configuration type"}, {1}},
        {{0x2002, 0, 0}, {"Error in engine commands tests configuration"}, {1}},
        {{0x8001, 10000, 1000}, {}, {0}},
        {{0x4001, 183, 1000}, {}, {0}},
    };
    uint32_t index = kIndex;
    for (const Case& c : cases)
    {
        SetTable(c.body);
        tmo->Open(++index, "TAB_CNFTMO");
        EXPECT_EQ(ReportRows(), c.rows) << c.body[0];
        std::vector<int32_t> marks;
        for (const auto& request : host.log.Of(ACT_SET_ERROR_MARK, kTableName))
            marks.push_back(request.payload.integer);
        EXPECT_EQ(marks, c.marks) << c.body[0];
        EXPECT_EQ(tmo->Save(index, "TAB_CNFTMO"), c.rows.empty()) << c.body[0];
        tmo->Close(index, "TAB_CNFTMO");
        Forget();
    }
}

TEST_F(TmoTest, TableNotFromTheMachineLeavesTheReportEmptyAndUnmarked)
{
    host.calibset.At(kTableName).flags = 0;
    SetTable({0x6000, 0, 0});
    Open();
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(host.log.Of(ACT_SET_ERROR_MARK).empty());
    EXPECT_TRUE(tmo->Save(kIndex, "TAB_CNFTMO"));
}

struct Spoiled
{
    const char* what;
    std::function<void(Calibset&)> spoil;
};

class TmoLoadFailure : public TmoTest, public ::testing::WithParamInterface<Spoiled>
{
};

TEST_P(TmoLoadFailure, ShowsTheMajorErrorEndsTheOpenAndRefusesTheSave)
{
    GetParam().spoil(host.calibset);
    tmo->Open(kIndex, "TAB_CNFTMO");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(),
              kMachine + kMajorError +
                  "Homogeneity control of engine commands tests calibration aborted.\nContact Orvane");
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"TAB_CNFTMO"});
    EXPECT_FALSE(tmo->Save(kIndex, "TAB_CNFTMO"));
}

template <class T>
std::string CaseName(const ::testing::TestParamInfo<T>& info)
{
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Load, TmoLoadFailure,
                         ::testing::Values(Spoiled{"descriptor of 16 bytes",
                                                   [](Calibset& c) {
                                                       c.At("TAB_CNFTMO").value = Sized32({kTable, kMap, 0});
                                                   }},
                                           Spoiled{"test map unreadable", [](Calibset& c)
                                                   { c.At("MAP_TSTCMD").value = std::vector<uint16_t>{7}; }},
                                           Spoiled{"no selectable variables",
                                                   [](Calibset& c) { c.userValues["VALUSER_LSTSEL"] = 0; }}),
                         CaseName<Spoiled>);

struct Refusal
{
    const char* what;
    std::function<void(Calibset&)> prepare;
    std::string text;
    std::string failure = {}; // the failed request's message before it
};

class TmoRefusal : public TmoTest, public ::testing::WithParamInterface<Refusal>
{
};

// Each refusal shows its message and ends the begun action once, opening no dialog.
TEST_P(TmoRefusal, BeginIsRefused)
{
    GetParam().prepare(host.calibset);
    Open();
    tmo->Call("DEBSETTMO", kIndex, "DEB_TMO");
    std::vector<std::string> boxes{kMachine + GetParam().text};
    if (!GetParam().failure.empty())
        boxes.insert(boxes.begin(), kMachine + GetParam().failure);
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_EQ(EndedActions(), std::vector<std::string>{"DEB_TMO"});
    EXPECT_TRUE(host.user.dialogs.empty());
    EXPECT_TRUE(Written().empty());
}

const std::string kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
const std::string kFormatUnknown = kMajorError + "Config table format unknown\nAction canceled";

INSTANTIATE_TEST_SUITE_P(
    Begin, TmoRefusal,
    ::testing::Values(Refusal{"no machine connected", [](Calibset& c) { c.Doc(kIndex).connection = -1; },
                              "Machine connection switch off\nCalibration aborted"},
                      Refusal{"table not from the machine", [](Calibset& c) { c.At(kTableName).flags = 0; },
                              kNotReceived},
                      Refusal{"test map not from the machine",
                              [](Calibset& c) { c.At("MAP_TSTCMD").flags = 0; }, kNotReceived},
                      Refusal{"test value 0",
                              [](Calibset& c) {
                                  c.At("MAP_TSTCMD").value = Sized16({1, 1, 0, 0, 0, 0, 0, 0, 3000, 13, 1});
                              },
                              kNotReceived},
                      Refusal{"table of 5 words",
                              [](Calibset& c) {
                                  c.At(kTableName).value = Sized16({0x8000, 0, 0, 0});
                              },
                              kFormatUnknown},
                      Refusal{"test map axis not increasing",
                              [](Calibset& c)
                              {
                                  auto map = TestMap();
                                  map[10] = 900;
                                  c.At("MAP_TSTCMD").value = map;
                              },
                              kFormatUnknown},
                      Refusal{"no supply voltage", [](Calibset& c) { c.objects.pop_back(); }, kFormatUnknown,
                              "Action canceled\nDll target error"}),
    CaseName<Refusal>);

} // namespace
} // namespace tmotest
