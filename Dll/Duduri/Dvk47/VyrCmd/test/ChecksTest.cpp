#include "CmdFixture.h"

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;

TEST_F(VyrCmdTest, EachOutputFaultIsListedUnderItsOutput)
{
    OutputSpec structureAndCode{0x1001};
    structureAndCode.allowed = {};
    OutputSpec unknownInput{0x2000, 0, 100};
    OutputSpec twoModes{0x2000, 0xC000, 100};
    OutputSpec throttle{0x2808, 0x8000, 100};
    throttle.twin = 4;
    throttle.modes = 0x8000;
    throttle.allowed = kTwinCodes;
    OutputSpec negative{0x280C, 0x8000, 200};
    negative.twin = 3;
    negative.modes = 0x8000;
    negative.allowed = kTwinCodes;
    OutputSpec peakHold{0x1000, 0x4000};
    Build({structureAndCode, unknownInput, twoModes, throttle, negative, peakHold});
    auto& records = host.calibset;
    std::get<std::vector<uint16_t>>(records.At(TableName(0)).value)[3] = 8;
    std::get<std::vector<uint16_t>>(records.At(TableName(1)).value)[8] = 0x999;
    std::get<std::vector<uint16_t>>(records.At(TableName(5)).value)[18] = 150;
    Open();
    EXPECT_THAT(ReportRows(), ElementsAre(L"OUTPUT 1", L"Unknown configuration table structure",
                                          L"Selected command configuration is not allowed", L"", L"OUTPUT 2",
                                          L"Map verticale scale input data not known by the ECU", L"",
                                          L"OUTPUT 3", L"More than one piloting modes selected together", L"",
                                          L"OUTPUT 5", L"Twin command configuration cannot work", L"",
                                          L"OUTPUT 6", L"Peak and Hold tuning parameters error", L""));
    // The throttle was checked before its twin had passed; the pair is then named after the throttle.
    EXPECT_EQ(Words16(kSummary)[1 + 3 * 3], 0x2808);
    EXPECT_EQ(Text(DescriptionName(3)),
              "Motorised throttle PWM twin command positive synchronous output (bank 1) "
              "(100 Hz)\nPush-Pull command mode");
    EXPECT_FALSE(cmd->Save(8, kConfigTable));
}

TEST_F(VyrCmdTest, FaultsOfTheOutputsTogetherAreListedFirst)
{
    OutputSpec throttle2{0x2809, 0x8000, 100};
    throttle2.modes = 0x8000;
    throttle2.allowed = kTwinCodes;
    throttle2.twin = 7;
    OutputSpec unusedTwin;
    unusedTwin.allowed = kTwinCodes;
    unusedTwin.twin = 6;
    Build({OutputSpec{0x2007, 0, 100}, OutputSpec{0x2007, 0, 100}, OutputSpec{0x2002, 0, 100},
           OutputSpec{0x2015, 0, 100}, OutputSpec{0x2018, 0, 100}, OutputSpec{0x200E, 0, 100}, throttle2,
           unusedTwin});
    Open();
    EXPECT_THAT(
        ReportRows(),
        ElementsAre(L"Unique configurations selected more than once",
                    L"Motorized throttle command configured on bank 2 without being configured on bank 1",
                    L"Bank 1 intake camshaft management without corresponding phase sensor",
                    L"Bank 2 intake camshaft management without corresponding phase sensor",
                    L"The bank 2 intake camshaft double management is not completed",
                    L"The bank 1 turbo is managed by both a standard command and a servo command",
                    L"Fuel pressure command configured on bank 2 without being configured on bank 1", L""));
    EXPECT_FALSE(cmd->Save(8, kConfigTable));
}

TEST_F(VyrCmdTest, PhaseSensorOfTheFlywheelTableServesTheCamshaft)
{
    Build({OutputSpec{0x2002, 0, 100}});
    std::vector<uint16_t> flywheel(17, 0);
    flywheel[0] = 34;
    flywheel[1] = 0x3C3A;
    flywheel[13] = 1;
    host.calibset.Add(host::Object::Of("TAB_CNFVLM", 0x500, flywheel));
    Open();
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(cmd->Save(8, kConfigTable));
}

TEST_F(VyrCmdTest, HalfDoubleManagementWaitsForTheSecondCheckBelowIndexEight)
{
    Build({OutputSpec{0x200D, 0, 100}});
    host.calibset.Add(host::Object::Of(
        "TAB_CNFVLM", 0x500, std::vector<uint16_t>{34, 0x3C3A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    Open(7);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(cmd->Save(7, kConfigTable));
    EXPECT_THAT(ReportRows(),
                ElementsAre(L"The bank 1 intake camshaft double management is not completed", L""));
}
