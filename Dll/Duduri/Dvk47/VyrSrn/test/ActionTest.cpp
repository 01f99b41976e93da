// The begins of both actions (the sensor found through the phase slots, the refusals), the type
// action's dialog, write and transmission, and the deferral of the tuned sensor's checks.

#include "SrnFixture.h"

#include "../SrnControls.h"

#include <plat/Button.h>
#include <plat/Notifications.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace srntest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kBusy =
    "MACHINE\nThis function can not be executed\nAn other action is running on this machine";
const std::string kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
const std::string kFormat = "CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nSensor "
                            "configuration table format unknown\nAction canceled";

class SrnAction : public SrnTest
{
protected:
    // The user picks the Hall effect type in the type dialog and presses OK.
    void AnswerHall()
    {
        Answer([](plat::DialogDriver& driver) { driver.Click(IDC_TYPE_HALL); });
    }
    size_t Transmits(const std::string& name) const { return host.log.Of(ACT_TRANSMIT, name).size(); }
};

TEST_F(SrnAction, ACamshaftWithoutItsSensorEndsAtOnceAndHoldsUntilItsCancel)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int>> slots;
        const char* begin;
    };
    const std::vector<Case> cases{
        {"no slot watches the camshaft", {{0, 0}}, "AD1TYPSRN"},
        {"its slot has no sensor record", {{0, 0}, {3, 3}}, "EC1TYPSRN"},
        {"a table without its layout", {}, "AD0ANGSRN"},
    };
    srn->cancelAfterEndAction = false;
    uint32_t index = 9;
    for (const Case& c : cases)
    {
        std::vector<uint16_t> flywheel = Sized16(FlywheelBody(c.slots));
        if (c.slots.empty())
            flywheel.pop_back();
        host.calibset.At("TAB_CNFVLM").value = flywheel;
        Open(index);
        srn->Call(c.begin, index, "SENSOR_ACTION");
        EXPECT_THAT(Boxes(), IsEmpty()) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("SENSOR_ACTION")) << c.what;
        Forget();
        srn->Call("PMHTYPSRN", index, "TYP_PMH");
        EXPECT_THAT(Boxes(), ElementsAre(kBusy)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("TYP_PMH")) << c.what;
        srn->Call(std::string("RST") + (c.begin + 3), index, "SENSOR_ACTION");
        Forget();
        Answer(plat::IDCANCEL);
        srn->Call("PMHTYPSRN", index, "TYP_PMH");
        EXPECT_EQ(host.user.dialogs.size(), 1u) << c.what;
        ++index;
    }
}

TEST_F(SrnAction, BeginsRefuseDataNotReceivedAndUnknownFormatsWithTheObjectsTitle)
{
    struct Case
    {
        const char* what;
        std::string object;
        int32_t flags;
        std::vector<uint16_t> table;
        const char* begin;
        std::string box;
    };
    const std::vector<Case> cases{
        {"table of no class", kTables[0], 0, Sized16({1}), "PMHTYPSRN",
         "MACHINE\nRPM sensor\n" + kNotReceived},
        {"angle of no class", kAngles[1], 0, Sized16({1}), "AD0ANGSRN",
         "MACHINE\nMain phase sensor reference\n" + kNotReceived},
        {"unknown format", kTables[2], kClassChecked, Sized16({1, 0}), "AD1TYPSRN",
         "MACHINE\nAuxiliary phase 1 sensor\n" + kFormat},
    };
    uint32_t index = 9;
    for (const Case& c : cases)
    {
        host.calibset.At(c.object).flags = c.flags;
        SetTable(2, c.table);
        Open(index);
        srn->Call(c.begin, index, "ACTION");
        EXPECT_THAT(Boxes(), ElementsAre(c.box)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACTION")) << c.what;
        EXPECT_THAT(host.user.dialogs, IsEmpty()) << c.what;
        host.calibset.At(c.object).flags = kClassChecked;
        ++index;
    }
}

TEST_F(SrnAction, AnyBeginWhileAnotherSensorsActionRunsIsRefused)
{
    srn->cancelAfterEndAction = false;
    Open();
    Answer(plat::IDOK);
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    EXPECT_THAT(EndedActions(), ElementsAre("TYP_PMH"));
    Forget();
    for (const char* begin : {"AD0TYPSRN", "AD0ANGSRN", "PMHTYPSRN"})
        srn->Call(begin, 9, "OTHER");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy, kBusy, kBusy));
    EXPECT_THAT(EndedActions(), ElementsAre("OTHER", "OTHER", "OTHER"));
    srn->Call("RSTANGSRN", 9, "TYP_PMH"); // the other action's cancel leaves it
    srn->Call("RSTTYPSRN", 9, "OTHER");
    Forget();
    srn->Call("AD0TYPSRN", 9, "OTHER");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
}

TEST_F(SrnAction, TheTypeDialogTitleNamesTheSensorAndItsOkWritesOnlyAChange)
{
    struct Case
    {
        const char* what;
        uint32_t index;
        int32_t connection;
        bool hall;
        std::vector<std::string> writes;
        size_t transmits;
    };
    const std::vector<Case> cases{
        {"no change", 9, 1, false, {}, 0},
        {"offline", 3, 1, true, {kTables[1]}, 0},
        {"machine not connected", 10, -1, true, {kTables[1]}, 0},
        {"machine connected", 11, 1, true, {kTables[1]}, 1},
    };
    for (const Case& c : cases)
    {
        SetTable(1, Sized16({1}));
        host.calibset.Doc(static_cast<int32_t>(c.index)).connection = c.connection;
        Open(c.index);
        std::wstring caption;
        Answer(
            [&](plat::DialogDriver& driver)
            {
                caption = driver.Get()->GetWindowText();
                if (c.hall)
                    driver.Click(IDC_TYPE_HALL);
            });
        srn->Call("AD0TYPSRN", c.index, "TYP_AD0");
        EXPECT_EQ(caption, L"Bank 1 intake camshaft sensor configuration MACHINE") << c.what;
        EXPECT_EQ(HostTest::Writes(), c.writes) << c.what;
        EXPECT_EQ(Transmits(kTables[1]), c.transmits) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("TYP_AD0")) << c.what;
        EXPECT_EQ(Words(kTables[1]), (std::vector<uint16_t>{4, c.hall ? uint16_t{2} : uint16_t{1}}))
            << c.what;
        Forget();
    }
}

TEST_F(SrnAction, OnlyTheEndOfTheTablesOwnTransmissionEndsTheTypeAction)
{
    srn->transmitAnswer = TransmitAnswer::Manual;
    host.calibset.Doc(9).connection = 1;
    Open();
    AnswerHall();
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    EXPECT_THAT(EndedActions(), IsEmpty());
    srn->Call("FEMTYPSRN", 9, kTables[1]);
    srn->Call("FEMANGSRN", 9, kTables[0]);
    EXPECT_THAT(EndedActions(), IsEmpty());
    srn->Call("FEMTYPSRN", 9, kTables[0]);
    EXPECT_THAT(EndedActions(), ElementsAre("TYP_PMH"));
}

TEST_F(SrnAction, ATransmissionErrorOfTheTableEndsTheTypeActionWithItsText)
{
    srn->transmitAnswer = TransmitAnswer::Manual;
    host.calibset.Doc(9).connection = 1;
    Open();
    AnswerHall();
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    srn->Call("ERRTYPSRN", 9, kTables[0]);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(EndedActions(), IsEmpty());
    host.calibset.At(kTables[0]).transferError = 1;
    host.calibset.At(kTables[0]).transferErrorText = "Timeout";
    srn->Call("ERRTYPSRN", 9, kTables[0]);
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nFinal transmission error\nTimeout\nAction aborted"));
    EXPECT_THAT(EndedActions(), ElementsAre("TYP_PMH"));
}

TEST_F(SrnAction, TheTunedSensorsChangesWaitForTheCancelOthersAreCheckedAtOnce)
{
    srn->cancelAfterEndAction = false;
    Open();
    Answer(
        [&](plat::DialogDriver&)
        {
            for (size_t i : {0u, 1u})
            {
                SetTable(i, Sized16({3}));
                host.calibset.At(kTables[i]).changed = true;
                srn->Call("VALSETSRN", 9, kTables[i]);
            }
        },
        plat::IDCANCEL);
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    EXPECT_THAT(Marks(0), IsEmpty());
    EXPECT_THAT(Marks(1), ElementsAre(1));
    srn->Call("RSTTYPSRN", 9, "TYP_PMH");
    EXPECT_THAT(Marks(0), ElementsAre(1));
    EXPECT_THAT(Marks(1), ElementsAre(1));
    EXPECT_FALSE(srn->Save(9, "CNF_SRN"));
}

TEST_F(SrnAction, AfterTheTypeDialogWroteTheTableItsChangeIsCheckedAtOnce)
{
    srn->cancelAfterEndAction = false;
    srn->echo = Echo::AfterExport;
    Open();
    host.calibset.At(kTables[0]).changed = true;
    AnswerHall();
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    EXPECT_THAT(Marks(0), ElementsAre(0));
}

} // namespace
} // namespace srntest
