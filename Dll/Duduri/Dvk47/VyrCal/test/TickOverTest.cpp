// The tick-over devices: the values read and written, the position recording on the host's clock,
// the transmission to a connected machine and its ends.

#include "CalFixture.h"

#include <plat/Progress.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace caltest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<std::string> kTickOverNames{"BASE_REGRAL", "OFFSET_REGRAL", "OFFSET_ANGRAL"};

class CalTickOver : public CalTest
{
protected:
    void SetUp() override
    {
        CalTest::SetUp();
        cal->cancelAfterEndAction = false;
    }

    void Type(plat::DialogDriver& driver, int id, const std::wstring& text)
    {
        driver.Get()->SetDlgItemText(id, text);
    }
    int32_t Value(const std::string& name) { return std::get<int32_t>(host.calibset.At(name).value); }
};

TEST_F(CalTickOver, RecordingKeepsTheHighestPositionForFiveSeconds)
{
    Open();
    std::vector<std::wstring> targets;
    int progressAfter = -1;
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            for (int32_t position : {12, 40, 35})
            {
                if (targets.empty())
                    driver.Click(IDC_TICK_RECORD);
                host.calibset.At("POS_THROTPED_0").value = position;
                cal->Call("VALSETRAC", kDoc, "POS_THROTPED_0");
                host.Tick(kDoc, 1000);
                targets.push_back(driver.Get()->GetDlgItemText(IDC_TICK_POSITION));
            }
            host.Tick(kDoc, 2000);
            progressAfter = driver.Control<plat::Progress>(IDC_TICK_PROGRESS)->GetPos();
            host.calibset.At("POS_THROTPED_0").value = 90;
            cal->Call("VALSETRAC", kDoc, "POS_THROTPED_0");
            host.Tick(kDoc, 100);
            targets.push_back(driver.Get()->GetDlgItemText(IDC_TICK_POSITION));
            // The present position is the host's text, shown only: OK does not read it back.
            Type(driver, IDC_TICK_PRESENT, L"12.5 %");
        });
    Begin("RAC", "ACT_RAC");
    EXPECT_THAT(targets, ElementsAre(L"12", L"40", L"40", L"40"));
    EXPECT_EQ(progressAfter, 0);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(Value("OFFSET_ANGRAL"), 40);
}

TEST_F(CalTickOver, RecordWithoutAMachineDoesNothing)
{
    Open();
    host.calibset.Doc(kDoc).connection = -1;
    Dialog(
        [&](plat::DialogDriver& driver)
        {
            driver.Click(IDC_TICK_RECORD);
            host.calibset.At("POS_THROTTLE_0").value = 70;
            cal->Call("VALSETRAP", kDoc, "POS_THROTTLE_0");
            host.Tick(kDoc, 100);
        });
    Begin("RAP", "ACT_RAP");
    EXPECT_EQ(Value("OFFSET_ANGRAL"), 20);
    EXPECT_EQ(host.log.Count(ACT_GET_TIME_MS), 0u);
}

TEST_F(CalTickOver, ValuesWrittenAndSentToAConnectedMachine)
{
    struct Case
    {
        const char* what;
        int32_t doc;
        int32_t connection;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{
        {"connected machine", kDoc, 1, kTickOverNames},
        {"index 3", 3, 1, {}},
        {"not connected", kDoc, -1, {}},
    };
    for (const Case& c : cases)
    {
        cal->transmitAnswer = TransmitAnswer::Manual;
        const size_t sent = host.Transmissions().size();
        host.calibset.Doc(c.doc).connection = c.connection;
        cal->Open(static_cast<uint32_t>(c.doc), "CNF_CAL");
        Forget();
        Dialog(
            [&](plat::DialogDriver& driver)
            {
                Type(driver, IDC_TICK_TARGET, L"1000");
                Type(driver, IDC_TICK_OFFSET, L"700");
                Type(driver, IDC_TICK_POSITION, L"15");
            });
        cal->Call("DEBSETRAC", static_cast<uint32_t>(c.doc), "ACT_RAC");
        EXPECT_EQ(Writes(), kTickOverNames) << c.what;
        EXPECT_EQ(Value("BASE_REGRAL"), 1000) << c.what;
        EXPECT_EQ(Value("OFFSET_REGRAL"), 700) << c.what;
        EXPECT_EQ(Value("OFFSET_ANGRAL"), 15) << c.what;
        EXPECT_EQ(TransmittedNames(sent), c.sent) << c.what;
        if (c.sent.empty())
        {
            EXPECT_THAT(EndedActions(), ElementsAre("ACT_RAC")) << c.what;
            continue;
        }
        // Only the last of the three ends ends the action.
        cal->Call("FEMSETRAC", static_cast<uint32_t>(c.doc), "OFFSET_REGRAL");
        cal->Call("FEMSETRAC", static_cast<uint32_t>(c.doc), "BASE_REGRAL");
        EXPECT_THAT(EndedActions(), IsEmpty()) << c.what;
        cal->Call("FEMSETRAC", static_cast<uint32_t>(c.doc), "OFFSET_ANGRAL");
        EXPECT_THAT(EndedActions(), ElementsAre("ACT_RAC")) << c.what;
        cal->Call("RSTSETRAC", static_cast<uint32_t>(c.doc), "ACT_RAC");
    }
}

TEST_F(CalTickOver, RefusedEntriesKeepTheDialogOpenAndWriteNothing)
{
    struct Case
    {
        const char* what;
        const char* device;
        int field;
        std::wstring text;
        std::string box;
    };
    const std::vector<Case> cases{
        {"an offset of 65536", "RAC", IDC_TICK_OFFSET, L"65536", "Enter an integer between 0 and 65535."},
        {"a position of 1001", "RAP", IDC_TICK_POSITION, L"1001", "Enter an integer between 0 and 1000."},
        {"a reference left empty", "BRA", IDC_BRA_VALUE, L"", "Enter an integer."},
        {"a negative reference", "BRA", IDC_BRA_VALUE, L"-5", "Enter an integer between 0 and 65535."},
    };
    for (const Case& c : cases)
    {
        Open();
        bool stillOpen = false;
        Dialog(
            [&](plat::DialogDriver& driver)
            {
                Type(driver, c.field, c.text);
                driver.Click(plat::IDOK);
                stillOpen = driver.Open();
            },
            plat::IDCANCEL);
        Begin(c.device, std::string("ACT_") + c.device);
        EXPECT_TRUE(stillOpen) << c.what;
        EXPECT_THAT(Boxes(), ElementsAre(c.box)) << c.what;
        EXPECT_THAT(Writes(), IsEmpty()) << c.what;
        cal->Call(std::string("RSTSET") + c.device, kDoc, std::string("ACT_") + c.device);
        cal->Close(kDoc, "CNF_CAL");
    }
}

TEST_F(CalTickOver, AFailedWriteEndsTheActionOnceAndSendsNothing)
{
    Open();
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_DATA, {"OFFSET_REGRAL"});
    Dialog({});
    Begin("RAP", "ACT_RAP");
    EXPECT_THAT(Writes(), ElementsAre("BASE_REGRAL", "OFFSET_REGRAL"));
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RAP"));
}

TEST_F(CalTickOver, TheReferenceAloneIsSentAndEndsTheAction)
{
    Open();
    Dialog([&](plat::DialogDriver& driver) { Type(driver, IDC_BRA_VALUE, L"1100"); });
    Begin("BRA", "ACT_BRA");
    EXPECT_THAT(Writes(), ElementsAre("BASE_REGRAL"));
    EXPECT_EQ(Value("BASE_REGRAL"), 1100);
    EXPECT_THAT(TransmittedNames(), ElementsAre("BASE_REGRAL"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_BRA"));
}

TEST_F(CalTickOver, AFailedReadEndsTheActionBeforeAnyDialog)
{
    Open();
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_DATA, {"OFFSET_ANGRAL"});
    Begin("RAC", "ACT_RAC");
    EXPECT_THAT(host.user.dialogs, IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RAC"));
}

} // namespace
} // namespace caltest
