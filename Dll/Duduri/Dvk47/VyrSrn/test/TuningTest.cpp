// The reference angle action's modeless dialogs, driven by the user between the host's calls:
// the live writes and sends of each step, the fixed advance, OK, Cancel and the host's cancel.

#include "SrnFixture.h"

#include "../AngleUnits.h"
#include "../SrnControls.h"

#include <plat/Static.h>
#include <plat/Trackbar.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace srntest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const int32_t kStart = 910; // 10.00 degrees

class SrnTuning : public SrnTest
{
protected:
    // Opens the document and begins the RPM sensor's reference tuning.
    plat::DialogDriver BeginTdc(uint32_t index, int32_t connection)
    {
        host.calibset.Doc(static_cast<int32_t>(index)).connection = connection;
        Open(index);
        srn->Call("PMHANGSRN", index, "ANG_PMH");
        return plat::DialogDriver::ForTemplate(IDD_TDC_TUNING);
    }
    std::vector<int32_t> Written(const std::string& name) const
    {
        std::vector<int32_t> values;
        for (const Request& request : host.log.Of(ACT_WRITE_VALUE, name))
            values.push_back(request.payload.integer);
        return values;
    }
    size_t Sent(const std::string& name) const { return host.log.Of(ACT_TRANSMIT, name).size(); }
    static std::wstring Text(plat::DialogDriver& driver, int id) { return driver.Get()->GetDlgItemText(id); }
};

TEST_F(SrnTuning, TheDialogShowsTheStartAngle)
{
    plat::DialogDriver tdc = BeginTdc(9, -1);
    ASSERT_TRUE(tdc.Open());
    EXPECT_EQ(tdc.Get()->GetWindowText(), L"Top Dead Center Reference tuning MACHINE");
    EXPECT_EQ(tdc.Control<plat::Trackbar>(IDC_TDC_SLIDER)->GetPos(), 10);
    EXPECT_EQ(Text(tdc, IDC_TDC_DEGREES), L"  10");
    EXPECT_EQ(Text(tdc, IDC_TDC_HUNDREDTHS), L"00");
    EXPECT_EQ(Text(tdc, IDC_TDC_ADVANCE), L"");
    EXPECT_THAT(EndedActions(), IsEmpty());

    Open(10);
    srn->Call("AD0ANGSRN", 10, "ANG_AD0");
    plat::DialogDriver cam = plat::DialogDriver::ForTemplate(IDD_CAM_TUNING);
    ASSERT_TRUE(cam.Open());
    EXPECT_EQ(cam.Get()->GetWindowText(), L"Bank 1 intake camshaft Reference tuning MACHINE");
    cam.ClickSpin(IDC_CAM_FINE, -1);
    EXPECT_THAT(Written(kAngles[1]), ElementsAre(HundredthsToAngle(1010)));
}

TEST_F(SrnTuning, EachStepIsWrittenAndSentToAConnectedMachineOnly)
{
    struct Case
    {
        const char* what;
        uint32_t index;
        int32_t connection;
        size_t sent;
    };
    const std::vector<Case> cases{{"connected", 9, 1, 3}, {"not connected", 10, -1, 0}, {"offline", 3, 1, 0}};
    for (const Case& c : cases)
    {
        plat::DialogDriver tdc = BeginTdc(c.index, c.connection);
        tdc.ClickSpin(IDC_TDC_COARSE, -1);
        tdc.ClickSpin(IDC_TDC_FINE, -1);
        tdc.MoveTrackbar(IDC_TDC_SLIDER, 20);
        EXPECT_THAT(Written(kAngles[0]),
                    ElementsAre(HundredthsToAngle(1100), HundredthsToAngle(1110), HundredthsToAngle(2000)))
            << c.what;
        EXPECT_EQ(Sent(kAngles[0]), c.sent) << c.what;
        EXPECT_EQ(Text(tdc, IDC_TDC_DEGREES), L"  20") << c.what;
        srn->Call("RSTANGSRN", c.index, "ANG_PMH");
        Forget();
    }
}

TEST_F(SrnTuning, ARepaintOfTheSliderNeverRoundsAFineTunedAngle)
{
    plat::DialogDriver tdc = BeginTdc(9, -1);
    tdc.ClickSpin(IDC_TDC_FINE, -1);
    tdc.Control<plat::Trackbar>(IDC_TDC_SLIDER)->Invalidate();
    tdc.Idle();
    EXPECT_THAT(Written(kAngles[0]), ElementsAre(HundredthsToAngle(1010)));
    EXPECT_EQ(Text(tdc, IDC_TDC_HUNDREDTHS), L"10");
}

TEST_F(SrnTuning, TheAdvanceSpinsFirstClickFixesNoAdvanceThenMovesIt)
{
    plat::DialogDriver tdc = BeginTdc(9, 1);
    tdc.ClickSpin(IDC_TDC_ADVANCE_SPIN, 1);
    EXPECT_EQ(Text(tdc, IDC_TDC_ADVANCE), L"+  0");
    tdc.ClickSpin(IDC_TDC_ADVANCE_SPIN, -1);
    EXPECT_EQ(Text(tdc, IDC_TDC_ADVANCE), L"+  1");
    const int32_t one = HundredthsToAngle(36100);
    EXPECT_THAT(Written("AVANCE_MINI_0"), ElementsAre(0x8000, one));
    EXPECT_THAT(Written("AVANCE_MAXI_0"), ElementsAre(0x8000, one));
    EXPECT_EQ(Sent("AVANCE_MINI_0"), 2u);
    EXPECT_EQ(Sent("AVANCE_MAXI_0"), 2u);
}

TEST_F(SrnTuning, OkReleasesTheAdvanceEndsTheActionOnceAndStopsTheTuning)
{
    plat::DialogDriver tdc = BeginTdc(9, 1);
    tdc.ClickSpin(IDC_TDC_COARSE, -1);
    ASSERT_TRUE(tdc.PressOk());
    EXPECT_THAT(Written("AVANCE_MINI_0"), ElementsAre(0));
    EXPECT_THAT(Written("AVANCE_MAXI_0"), ElementsAre(0xFFFF));
    EXPECT_EQ(Sent("AVANCE_MINI_0"), 1u);
    EXPECT_EQ(Sent("AVANCE_MAXI_0"), 1u);
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
    EXPECT_FALSE(tdc.Open());

    srn->Call("FEMANGSRN", 9, kAngles[0]);
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
    srn->Call("RSTANGSRN", 9, "ANG_PMH");
    EXPECT_FALSE(tdc.Alive());
    EXPECT_THAT(Written(kAngles[0]), ElementsAre(HundredthsToAngle(1100)));
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
}

TEST_F(SrnTuning, CancelPutsTheStartAngleBackAndTheRestoringSendEndsTheAction)
{
    plat::DialogDriver offline = BeginTdc(3, 1);
    offline.ClickSpin(IDC_TDC_COARSE, -1);
    ASSERT_TRUE(offline.PressCancel());
    EXPECT_THAT(Written(kAngles[0]), ElementsAre(HundredthsToAngle(1100), kStart));
    EXPECT_EQ(Sent(kAngles[0]), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
    srn->Call("RSTANGSRN", 3, "ANG_PMH");
    Forget();

    plat::DialogDriver online = BeginTdc(9, 1);
    online.ClickSpin(IDC_TDC_COARSE, -1);
    srn->Call("FEMANGSRN", 9, kAngles[0]); // a live step's end
    EXPECT_THAT(EndedActions(), IsEmpty());
    ASSERT_TRUE(online.PressCancel());
    EXPECT_THAT(Written(kAngles[0]), ElementsAre(HundredthsToAngle(1100), kStart));
    EXPECT_EQ(Sent(kAngles[0]), 2u);
    EXPECT_THAT(EndedActions(), IsEmpty());
    srn->Call("FEMANGSRN", 9, "AVANCE_MINI_0");
    EXPECT_THAT(EndedActions(), IsEmpty());
    srn->Call("FEMANGSRN", 9, kAngles[0]);
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
}

TEST_F(SrnTuning, TheHostsCancelDuringTuningReleasesTheAdvanceAndRestoresTheAngle)
{
    plat::DialogDriver tdc = BeginTdc(9, 1);
    tdc.ClickSpin(IDC_TDC_ADVANCE_SPIN, -1);
    tdc.ClickSpin(IDC_TDC_COARSE, 1);
    srn->Call("RSTANGSRN", 9, "ANG_PMH");
    EXPECT_FALSE(tdc.Alive());
    EXPECT_THAT(Written("AVANCE_MINI_0"), ElementsAre(0x8000, 0));
    EXPECT_THAT(Written("AVANCE_MAXI_0"), ElementsAre(0x8000, 0xFFFF));
    EXPECT_EQ(Sent("AVANCE_MAXI_0"), 2u);
    EXPECT_THAT(Written(kAngles[0]), ElementsAre(HundredthsToAngle(900), kStart));
    EXPECT_EQ(Sent(kAngles[0]), 2u);
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
    srn->Call("FEMANGSRN", 9, kAngles[0]);
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
}

TEST_F(SrnTuning, ATransmissionErrorOfTheAngleEndsTheActionWhileTheDialogIsOpen)
{
    plat::DialogDriver tdc = BeginTdc(9, 1);
    tdc.ClickSpin(IDC_TDC_COARSE, -1);
    host.calibset.At(kAngles[0]).transferError = 1;
    host.calibset.At(kAngles[0]).transferErrorText = "Timeout";
    srn->Call("ERRANGSRN", 9, "AVANCE_MINI_0");
    EXPECT_THAT(Boxes(), IsEmpty());
    srn->Call("ERRANGSRN", 9, kAngles[0]);
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nFinal transmission error\nTimeout\nAction aborted"));
    EXPECT_THAT(EndedActions(), ElementsAre("ANG_PMH"));
}

TEST_F(SrnTuning, HelpExplainsTheTuningControls)
{
    plat::DialogDriver tdc = BeginTdc(9, -1);
    for (int id : {IDC_TDC_SLIDER, IDC_TDC_ADVANCE_SPIN, IDC_TDC_DEGREES})
        tdc.AskHelp(id);
    ASSERT_EQ(host.user.helpPopups.size(), 2u);
    EXPECT_EQ(host.user.helpPopups[0].text.substr(0, 33), L"First approch the TDC mark advanc");
    EXPECT_EQ(host.user.helpPopups[1].text.substr(0, 30), L"Fixed ignition advance is very");
}

} // namespace
} // namespace srntest
