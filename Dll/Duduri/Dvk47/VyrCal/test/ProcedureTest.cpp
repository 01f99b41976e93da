// The self-learning and VGT procedures as the host's clock steps them: the commands they force,
// the ends they find and the tables they write; and the release of a procedure stopped early.

#include "CalFixture.h"

#include <plat/Button.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace caltest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t kRelease = 0xFFFF;

// The reading of a device at `elapsed` ms of a procedure.
using Schedule = std::function<int32_t(uint32_t elapsed)>;

class CalProcedure : public CalTest
{
protected:
    // Ticks every `step` ms for `ms`, the device's reading following the schedule (none: no
    // reading at all), from the tick that starts the procedure.
    void Ticks(const std::string& device, uint32_t ms, const Schedule& schedule, uint32_t step = 100)
    {
        for (uint32_t elapsed = 0; elapsed <= ms; elapsed += step)
        {
            if (schedule)
                Reading(device, schedule(elapsed));
            host.Tick(kDoc, elapsed == 0 ? 0 : step);
        }
    }

    static std::vector<uint16_t> Ends(const std::vector<uint16_t>& table)
    {
        return table.size() < 14 ? table : std::vector<uint16_t>(table.begin() + 10, table.end());
    }
};

// Open for 2 s, averaged for 0.5 s, closed for 2 s, averaged again: the reading switches ends
// once the open average is taken.
Schedule SelfLearning(int32_t open, int32_t closed)
{
    return [=](uint32_t elapsed) { return elapsed <= 2500 ? open : closed; };
}

TEST_F(CalProcedure, SelfLearningFindsBothEndsWithTheirMargin)
{
    struct Case
    {
        const char* what;
        const char* device;
        uint16_t channel;
        int32_t open, closed;
        std::vector<std::string> boxes;
        std::vector<uint16_t> ends;
    };
    const std::string convertedSpan =
        "Mini and maxi values are not enought different :\nthe precision of the "
        "calibrated value is small, the machine could not work properly";
    const std::vector<Case> cases{
        {"raw", "ME0", kRawChannel, 4100, 900, {}, {932, 4068, 0, 1000}},
        {"reversed", "ME0", kRawChannel, 800, 4300, {}, {835, 4265, 1000, 0}},
        {"converted, 400 apart",
         "ME0",
         kConvertedChannel,
         2400,
         2000,
         {convertedSpan},
         {2000, 2400, 0, 1000}},
        {"motorised throttle", "PA0", kRawChannel, 4100, 900, {}, {932, 4068, 0, 1000}},
    };
    int32_t doc = kDoc;
    for (const Case& c : cases)
    {
        std::vector<uint16_t> channels(5, kRawChannel);
        channels[Position(c.device)] = c.channel;
        host.calibset.At("TAB_CNFSEN").value = InputsTable(channels);
        host.calibset.At("TAB_CNFCMD").value = Sized16({0x2808, 0x30, 0});
        host.calibset.Doc(++doc).connection = 1;
        const size_t sent = host.Transmissions().size();
        cal->Open(doc, "CNF_CAL");
        Forget();
        Dialog(
            [&](plat::DialogDriver& driver)
            {
                driver.Click(IDC_SELF_RUN);
                for (uint32_t elapsed = 0; elapsed <= 5000; elapsed += 100)
                {
                    host.calibset.At(kTables[Position(c.device)].input).value =
                        SelfLearning(c.open, c.closed)(elapsed);
                    cal->Call(std::string("VALSET") + c.device, doc, kTables[Position(c.device)].input);
                    host.Tick(doc, elapsed == 0 ? 0 : 100);
                }
            });
        cal->Call(std::string("DEBSET") + c.device, doc, kTables[Position(c.device)].table);
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_THAT(WrittenValues("FORCE_ELMOT_0"), ElementsAre(0x8000, 0, kRelease)) << c.what;
        EXPECT_EQ(TransmittedNames(sent),
                  (std::vector<std::string>{"FORCE_ELMOT_0", "FORCE_ELMOT_0", "FORCE_ELMOT_0",
                                            kTables[Position(c.device)].table}))
            << c.what;
        EXPECT_EQ(Ends(TableOf(c.device)), c.ends) << c.what;
        host.calibset.At(kTables[Position(c.device)].table).value = Sized16(CalBody());
    }
}

TEST_F(CalProcedure, OkWithoutMeasurementsRefuses)
{
    host.calibset.At("TAB_CNFCMD").value = Sized16({0x2808, 0x30, 0});
    Open();
    std::vector<bool> open;
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            driver.Click(plat::IDOK);
            driver.Click(IDC_SELF_RUN);
            Ticks("PA0", 5000, {});
            driver.Click(plat::IDOK);
            open.push_back(driver.Open());
        },
        plat::IDCANCEL);
    Begin("PA0", "TAB_CALPA0");
    const std::string none =
        "The ECU has not done any measurement on the throttle\nCancel this operation, switch "
        "off and on the ECU, and retry\nIf the problem comes again, please contact Orvane";
    EXPECT_THAT(Boxes(), ElementsAre(none, none));
    EXPECT_THAT(open, ElementsAre(true));
    EXPECT_THAT(Writes(), ElementsAre("FORCE_ELMOT_0", "FORCE_ELMOT_0", "FORCE_ELMOT_0"));
}

TEST_F(CalProcedure, TicksOfAnotherActionDoNothing)
{
    Open();
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            driver.Click(IDC_SELF_RUN);
            cal->Call("TIMSETCAL", kDoc, "TAB_CALPA0");
        },
        plat::IDCANCEL);
    Begin("ME0", "TAB_CALME0");
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(CalProcedure, AProcedureStoppedEarlyReleasesItsActuator)
{
    struct Case
    {
        const char* what;
        std::function<void(plat::DialogDriver&)> stop;
        size_t boxes;
    };
    const std::vector<Case> cases{
        {"Cancel", [](plat::DialogDriver& driver) { driver.Click(plat::IDCANCEL); }, 0},
        {"OK", [](plat::DialogDriver& driver) { driver.Click(plat::IDOK); }, 1},
        {"the host's cancel", [this](plat::DialogDriver&) { cal->Call("RSTSETME0", kDoc, "TAB_CALME0"); }, 0},
    };
    for (const Case& c : cases)
    {
        Open();
        Dialog(
            [&](plat::DialogDriver& driver)
            {
                driver.Click(IDC_SELF_RUN);
                Ticks("ME0", 300, [](uint32_t) { return 4000; });
                c.stop(driver);
            },
            0);
        Begin("ME0", "TAB_CALME0");
        EXPECT_THAT(WrittenValues("FORCE_ELMOT_0"), ElementsAre(0x8000, kRelease)) << c.what;
        EXPECT_EQ(Boxes().size(), c.boxes) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALME0")) << c.what;
        cal->Call("RSTSETME0", kDoc, "TAB_CALME0");
        cal->Close(kDoc, "CNF_CAL");
    }
}

TEST_F(CalProcedure, AFailedReleaseEndsTheActionOnce)
{
    Open();
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            driver.Click(IDC_SELF_RUN);
            Ticks("ME0", 300, [](uint32_t) { return 4000; });
            host.faults.Fail(ACT_TRANSMIT, HOST_ERR_TARGET, {"FORCE_ELMOT_0"});
        },
        plat::IDCANCEL);
    Begin("ME0", "TAB_CALME0");
    EXPECT_THAT(WrittenValues("FORCE_ELMOT_0"), ElementsAre(0x8000, kRelease));
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll target error"));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALME0"));
}

class CalVgt : public CalProcedure
{
protected:
    bool RunEnabled(plat::DialogDriver& driver)
    {
        return driver.Control<plat::Button>(IDC_VGT_RUN)->IsWindowEnabled();
    }
};

TEST_F(CalVgt, AValveIsRampedOpenAndClosed)
{
    Open();
    std::vector<bool> enabled;
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            enabled.push_back(RunEnabled(driver));
            driver.Click(IDC_VGT_VALVE);
            enabled.push_back(RunEnabled(driver));
            driver.Click(IDC_VGT_RUN);
            Ticks(
                "VG0", 6000, [](uint32_t elapsed) { return elapsed < 3000 ? 4000 : 1000; }, 250);
        });
    Begin("VG0", "TAB_CALVG0");
    EXPECT_THAT(enabled, ElementsAre(false, true));
    EXPECT_THAT(WrittenValues("FORCE_TURVGT_0"), ElementsAre(0x4000, 0x5000, 0x6000, 0x7000, 0x8000, 0x4000,
                                                             0x3000, 0x2000, 0x1000, 0, kRelease));
    EXPECT_EQ(Ends(TableOf("VG0")), (std::vector<uint16_t>{1000, 4000, 0, 1000}));
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(CalVgt, AMotorNarrowsItsEndsAndReturnsToTheMiddle)
{
    Open();
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            driver.Click(IDC_VGT_MOTOR);
            driver.Click(IDC_VGT_RUN);
            Ticks("VG0", 8100,
                  [](uint32_t e)
                  {
                      if (e < 500 || (e >= 4000 && e < 4500))
                          return 2500;
                      if (e < 4000)
                          return 4400;
                      return e <= 8000 ? 600 : 3000;
                  });
        });
    Begin("VG0", "TAB_CALVG0");
    EXPECT_THAT(WrittenValues("FORCE_TURVGT_0"),
                ElementsAre(0x4000, 0x6000, 0x4000, 0x2000, 0x4000, kRelease));
    EXPECT_EQ(Ends(TableOf("VG0")), (std::vector<uint16_t>{650, 4350, 0, 1000}));
}

TEST_F(CalVgt, AJumpWhileOpeningIsDrivenBack)
{
    Open();
    std::wstring maxi;
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            driver.Click(IDC_VGT_MOTOR);
            driver.Click(IDC_VGT_RUN);
            const std::vector<int32_t> readings{3000, 3000, 3000, 3000, 3000, 3000, 4850, 150, 150, 4800};
            for (size_t k = 0; k < readings.size(); ++k)
            {
                Reading("VG0", readings[k]);
                host.Tick(kDoc, k == 0 ? 0 : 100);
            }
            maxi = driver.Get()->GetDlgItemText(IDC_VGT_MAXI);
        },
        plat::IDCANCEL);
    Begin("VG0", "TAB_CALVG0");
    EXPECT_EQ(maxi, L"4700");
    // Cancelled while settling: the VGT is released.
    EXPECT_THAT(WrittenValues("FORCE_TURVGT_0"),
                ElementsAre(0x4000, 0x6000, 0x4000, 0x2000, 0x4000, kRelease));
}

} // namespace
} // namespace caltest
