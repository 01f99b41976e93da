// The calibration actions as the host drives them: the begins and their refusals, what reaches a
// running action (disconnection, transmission errors, changes of its table), and the
// potentiometer dialog's record, write and transmission.

#include "CalFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace caltest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kBusy =
    "MACHINE\nThis function can not be executed\nAn other calibration is running on this machine";
const std::string kOff = "MACHINE\nMachine connection switch off\nCalibration aborted";
const std::string kNotReceived = "MACHINE\nTable of PA0\nThe data to be tuned has not been received from the "
                                 "machine\n\nThe setting can not be done yet";

class CalAction : public CalTest
{
protected:
    void SetUp() override
    {
        CalTest::SetUp();
        cal->cancelAfterEndAction = false;
    }

    std::vector<uint32_t> Templates() const
    {
        std::vector<uint32_t> ids;
        for (const auto& dialog : host.user.dialogs)
            ids.push_back(dialog.templateId);
        return ids;
    }

    // Records mini and maxi in the potentiometer dialog from these readings.
    std::function<void(plat::DialogDriver&)> Record(const std::string& device, int32_t mini, int32_t maxi,
                                                    uint32_t doc = kDoc)
    {
        return [this, device, mini, maxi, doc](plat::DialogDriver& driver)
        {
            Reading(device, mini, doc);
            driver.Click(IDC_POT_RECORD_MINI);
            Reading(device, maxi, doc);
            driver.Click(IDC_POT_RECORD_MAXI);
        };
    }
};

TEST_F(CalAction, BeginsAsTheStateAndConfigurationSay)
{
    struct Case
    {
        const char* what;
        std::function<void()> setUp;
        const char* device;
        const char* name;
        std::vector<std::string> boxes;
        std::vector<uint32_t> dialogs;
    };
    const std::vector<Case> cases{
        {"not loaded",
         [this] { host.calibset.At("CNF_CAL").value = Sized32({}); },
         "PA0",
         "TAB_CALPA0",
         {kMajor},
         {}},
        {"tick-over not loaded",
         [this] { host.calibset.At("CNF_CAL").value = Sized32({}); },
         "BRA",
         "ACT_BRA",
         {kMajor},
         {}},
        {"no connection",
         [this] { host.calibset.Doc(kDoc).connection = -1; },
         "PA0",
         "TAB_CALPA0",
         {kOff},
         {}},
        {"a name that is no calibration table", {}, "PA0", "TAB_OTHER", {}, {}},
        {"a table not received",
         [this] { host.calibset.At("TAB_CALPA0").flags = 0; },
         "PA0",
         "TAB_CALPA0",
         {kNotReceived},
         {}},
        {"the throttle without a motorised command", {}, "PA0", "TAB_CALPA0", {}, {IDD_POTENTIOMETER}},
        {"the pedal", {}, "PED", "TAB_CALPED", {}, {IDD_POTENTIOMETER}},
        {"the electric motor", {}, "ME0", "TAB_CALME0", {}, {IDD_SELF_LEARNING}},
        {"the VGT", {}, "VG0", "TAB_CALVG0", {}, {IDD_VGT}},
        {"throttle 0 motorised",
         [this] {
             host.calibset.At("TAB_CNFCMD").value = Sized16({0x2808, 0x30, 0});
         },
         "PA0",
         "TAB_CALPA0",
         {},
         {IDD_SELF_LEARNING}},
        {"only throttle 1 motorised, throttle 0",
         [this] {
             host.calibset.At("TAB_CNFCMD").value = Sized16({0x2809, 0x30, 0});
         },
         "PA0",
         "TAB_CALPA0",
         {},
         {IDD_POTENTIOMETER}},
        {"only throttle 1 motorised, throttle 1",
         [this] {
             host.calibset.At("TAB_CNFCMD").value = Sized16({0x2809, 0x30, 0});
         },
         "PA1",
         "TAB_CALPA1",
         {},
         {IDD_SELF_LEARNING}},
    };
    for (const Case& c : cases)
    {
        const std::vector<Object> kept = host.calibset.objects;
        if (c.setUp)
            c.setUp();
        cal->Open(kDoc, "CNF_CAL");
        Forget();
        if (!c.dialogs.empty())
            Dialog({}, plat::IDCANCEL);
        Begin(c.device, c.name);
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre(c.name)) << c.what;
        EXPECT_EQ(Templates(), c.dialogs) << c.what;
        EXPECT_EQ(host.log.Count(ACT_GET_CONNECTION_STATE), c.boxes.empty() || c.boxes[0] != kMajor ? 1u : 0u)
            << c.what;
        cal->Call(std::string("RSTSET") + c.device, kDoc, c.name);
        cal->Close(kDoc, "CNF_CAL");
        host.calibset.objects = kept;
        host.calibset.Doc(kDoc).connection = 1;
    }
}

TEST_F(CalAction, ABeginWhileACalibrationRunsLeavesItAlone)
{
    Open();
    Dialog([this](plat::DialogDriver&) { Begin("PA0", "TAB_CALPA0"); }, plat::IDCANCEL);
    Begin("ME0", "TAB_CALME0");
    // The begin waited for the dialog and found ME0 still running: it ends only its own name.
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALME0", "TAB_CALPA0"));
    // ME0's action is the running one: only its cancel clears it.
    cal->Call("RSTSETPA0", kDoc, "TAB_CALPA0");
    Forget();
    Begin("BRA", "ACT_BRA");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    cal->Call("RSTSETME0", kDoc, "TAB_CALME0");
    Forget();
    Dialog({}, plat::IDCANCEL);
    Begin("PA0", "TAB_CALPA0");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(Templates(), ElementsAre(IDD_POTENTIOMETER));
}

TEST_F(CalAction, TheCalibrationWritesTheRecordedEndsAndTransmitsThem)
{
    Open();
    Dialog(Record("PA0", 4000, 600));
    Begin("PA0", "TAB_CALPA0");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(TableOf("PA0"), Sized16(CalBody(600, 4000, 1000, 0)));
    EXPECT_THAT(TransmittedNames(), ElementsAre("TAB_CALPA0"));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALPA0"));
    // The written table is read again and checked once the dialog is gone.
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK, "TAB_CALPA0").size(), 1u);
    EXPECT_THAT(ReportRows(), IsEmpty());
}

// Unlike the tick-over values, a table goes to the host whatever the document: from index 3 too.
TEST_F(CalAction, ACalibrationConfirmedUnchangedIsStillTransmitted)
{
    host.calibset.Doc(3).connection = 1;
    cal->Open(3, "CNF_CAL");
    Forget();
    Dialog(Record("PED", 500, 4500, 3));
    cal->Call("DEBSETPED", 3, "TAB_CALPED");
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_THAT(TransmittedNames(), ElementsAre("TAB_CALPED"));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALPED"));
}

TEST_F(CalAction, AFailedTableWriteEndsTheActionOnceAndTransmitsNothing)
{
    Open();
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_DATA);
    Dialog(Record("PA1", 600, 4000));
    Begin("PA1", "TAB_CALPA1");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll data error"));
    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].result, plat::IDOK);
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALPA1"));
}

TEST_F(CalAction, ReadingsShownRawOrThroughTheConversion)
{
    host.calibset.At("TAB_CNFSEN").value = InputsTable({kRawChannel, kConvertedChannel});
    Open();
    std::vector<std::wstring> shown;
    auto show = [&](const std::string& device, int32_t value)
    {
        return [&, device, value](plat::DialogDriver& driver)
        {
            Reading(device, value);
            driver.Click(IDC_POT_RECORD_MINI);
            shown.push_back(driver.Get()->GetDlgItemText(IDC_POT_PRESENT));
            shown.push_back(driver.Get()->GetDlgItemText(IDC_POT_MINI));
        };
    };
    Dialog(show("PA0", 7), plat::IDCANCEL);
    Begin("PA0", "TAB_CALPA0");
    cal->Call("RSTSETPA0", kDoc, "TAB_CALPA0");
    Dialog(show("PA0", 12345), plat::IDCANCEL);
    Begin("PA0", "TAB_CALPA0");
    cal->Call("RSTSETPA0", kDoc, "TAB_CALPA0");
    Dialog(show("PA1", 7), plat::IDCANCEL);
    Begin("PA1", "TAB_CALPA1");
    EXPECT_THAT(shown, ElementsAre(L"0007", L"0007", L"12345", L"12345", L"7", L"7"));
    EXPECT_EQ(host.log.Of(ACT_FORMAT_VALUE, "CONV_PA1").size(), 2u);
}

TEST_F(CalAction, DisconnectionEndsATableCalibrationOnly)
{
    Open();
    bool stillOpen = false;
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            cal->Call("DECSETCAL", kDoc, "TAB_OTHER");
            cal->Call("DECSETCAL", kDoc, "TAB_CALPA1");
            stillOpen = driver.Open();
        },
        plat::IDCANCEL);
    Begin("PA1", "TAB_CALPA1");
    EXPECT_TRUE(stillOpen);
    EXPECT_THAT(Boxes(), ElementsAre(kOff));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALPA1"));
    cal->Call("RSTSETPA1", kDoc, "TAB_CALPA1");
    Begin("RAC", "ACT_RAC");
    Forget();
    cal->Call("DECSETCAL", kDoc, "ACT_RAC");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(EndedActions(), IsEmpty());
}

TEST_F(CalAction, TransmissionErrorsEndTheActionOnlyWhenThereIsOne)
{
    cal->transmitAnswer = TransmitAnswer::Manual;
    Open();
    Dialog(Record("PA0", 600, 4000));
    Begin("PA0", "TAB_CALPA0");
    cal->Call("ERRSETPA0", kDoc, "TAB_CALPA0");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(EndedActions(), IsEmpty());
    Object& table = host.calibset.At("TAB_CALPA0");
    table.transferError = 3;
    table.transferErrorText = "Line down";
    cal->Call("ERRSETPA0", kDoc, "TAB_CALPA0");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nFinal transmission error\nLine down\nAction aborted"));
    EXPECT_THAT(EndedActions(), ElementsAre("TAB_CALPA0"));
    cal->Call("FEMSETPA0", kDoc, "TAB_CALPA0");
    EXPECT_EQ(EndedActions().size(), 1u);
}

TEST_F(CalAction, TheCancelReplaysTheChecksADialogHeldOnce)
{
    Open();
    Dialog(
        [this](plat::DialogDriver&)
        {
            host.ChangeObject(kDoc, "TAB_CALPA1", Sized16({1, 2, 0, 0, 0, 0, 0}));
            host.ChangeObject(kDoc, "TAB_CALPED", Sized16(CalBody(500, 4500, 0, 500)));
        },
        plat::IDCANCEL);
    Begin("PA0", "TAB_CALPA0");
    EXPECT_EQ(host.log.Count(ACT_SET_ERROR_MARK), 0u);
    EXPECT_THAT(ReportRows(), IsEmpty());
    cal->Call("RSTSETPA0", kDoc, "TAB_CALPA0");
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK, "TAB_CALPA0").size(), 1u);
    EXPECT_EQ(ReportRows().size(), 6u);
    EXPECT_FALSE(cal->Save(kDoc, "CNF_CAL"));
}

} // namespace
} // namespace caltest
