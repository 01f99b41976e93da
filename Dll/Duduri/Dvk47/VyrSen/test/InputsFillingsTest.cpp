// The inputs dialog's in-place fillings, the lambda limits of the strategy panel and the help.
#include "SenFixture.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>
#include <plat/Trackbar.h>
#include <plat/Window.h>

#include <gmock/gmock.h>

#include <functional>

namespace vyrsen::test
{
namespace
{

using ::testing::ElementsAre;

constexpr int PLAIN = 1089, SPEED = 1090, CELL = 1091, BLACK_OUT_SLIDER = 1101, SHORT_SLIDER = 1107,
              BLACK_OUT_TITLE = 1111;
constexpr uint32_t kPlainKinds = 0xF13C;

using Step = std::function<void(plat::Dialog&, plat::DialogDriver&)>;

class InputsFillings : public VyrSenTest
{
protected:
    void Run(const std::vector<MeasurementSetup>& setups, Step step)
    {
        Build(setups);
        Open();
        host.user.QueueDialog([step](plat::DialogDriver& driver) { step(*driver.Get(), driver); });
        Call("DEBSETSEN", "SET_INPUTS");
    }
};

TEST_F(InputsFillings, CalculationWithoutCandidateOffersOnlyNoAvailableData)
{
    Run(
        {{.channel = CALCULATION, .allowed = kPlainKinds}},
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.Find<plat::ListView>(PLAIN)->GetItemText(0, 2), L"???");
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 0, 2));
            EXPECT_THAT(Entries(dialog, CELL), ElementsAre(L"NO AVAILABLE DATA"));
            EXPECT_TRUE(driver.PickComboEntry(CELL, 0));
            EXPECT_EQ(dialog.Find<plat::ListView>(PLAIN)->GetItemText(0, 3),
                      L"Calculation variable does not exist (with measurement on calculation)");
        });
}

TEST_F(InputsFillings, SpeedCellsOfferTheTeethAndTheSensorKindsOfTheChannel)
{
    host.calibset.userValues["NBMAX_DNTVIT"] = 60;
    Run({{.channel = SPEED_BOTH, .parameters = 0x0880}},
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.ClickListCell(SPEED, 0, 3));
            EXPECT_EQ(Entries(dialog, CELL).size(), 60u);
            EXPECT_EQ(dialog.Find<plat::ComboBox>(CELL)->GetCurSel(), 7);
            EXPECT_TRUE(driver.PickComboEntry(CELL, 11));
            EXPECT_EQ(dialog.Find<plat::ListView>(SPEED)->GetItemText(0, 3), L"12");
            EXPECT_TRUE(driver.ClickListCell(SPEED, 0, 2));
            EXPECT_THAT(Entries(dialog, CELL), ElementsAre(L"Hall", L"inductive"));
            EXPECT_EQ(dialog.Find<plat::ComboBox>(CELL)->GetCurSel(), 1);
        });
}

TEST_F(InputsFillings, LambdaInputWithoutTriggerGetsTheLambdaLimits)
{
    Run(
        {{.channel = PIN1, .parameters = 0x0001, .allowed = kPlainKinds, .flags = 2}},
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 0, 0));
            EXPECT_EQ(dialog.GetDlgItemText(BLACK_OUT_TITLE), L"Lambda error");
            EXPECT_EQ(dialog.Find<plat::Trackbar>(BLACK_OUT_SLIDER)->GetRangeMax(), 1000);
            EXPECT_EQ(dialog.Find<plat::Trackbar>(SHORT_SLIDER)->GetRangeMax(), 0xFFFF);
        });
}

TEST_F(InputsFillings, HelpShowsTheListsTextOrTheStrategyText)
{
    Run({{.channel = PIN1, .allowed = kPlainKinds}},
        [&](plat::Dialog&, plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.AskHelp(PLAIN));
            EXPECT_TRUE(driver.AskHelp(1097));
        });
    ASSERT_EQ(host.user.helpPopups.size(), 2u);
    EXPECT_EQ(host.user.helpPopups[0].text.rfind(L"ECU MEASUREMENTS LIST:", 0), 0u);
    EXPECT_EQ(host.user.helpPopups[1].text.rfind(L"MEASUREMENT ERROR STRATEGY:", 0), 0u);
}

TEST_F(InputsFillings, CommunicationVariableUsedByAnotherSensorIsNotOffered)
{
    host.calibset.At(Indexed("VAR_", VAR_SIC)).attr10 = 1;
    Run({{.channel = NETWORK, .allowed = kPlainKinds, .variable = VAR_SIC},
         {.channel = NETWORK, .allowed = kPlainKinds}},
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 0, 2));
            EXPECT_THAT(Entries(dialog, CELL), ElementsAre(L"Variable 769"));
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 1, 2));
            EXPECT_THAT(Entries(dialog, CELL), ElementsAre(L"NO AVAILABLE DATA"));
            EXPECT_EQ(dialog.Find<plat::ListView>(PLAIN)->GetItemText(1, 3),
                      L"Communication variable does not exist (with measurement on transmission)");
        });
}

TEST_F(InputsFillings, FixedValueFollowsTheSliderAndTheSpinWithinItsRange)
{
    Build({{.channel = PIN1,
            .parameters = 0x0001,
            .allowed = kPlainKinds,
            .flags = 1,
            .replacementHigh = 499}});
    host.calibset.At(MeasurementName(0)).range = std::pair{0, 500};
    host.calibset.documents[8].connection = 1;
    Open();
    sen->Watch(kInputs, "TABSETSEN");
    host.user.QueueDialog(
        [](plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 0, 0));
            for (int up = 0; up < 3; ++up)
                EXPECT_TRUE(driver.ClickSpin(1119, -1));
            EXPECT_EQ(driver.Control<plat::Trackbar>(1118)->GetPos(), 500);
            EXPECT_TRUE(driver.MoveTrackbar(1118, 42));
            EXPECT_TRUE(driver.ClickSpin(1119, 1));
            EXPECT_TRUE(driver.PressOk());
        });
    Call("DEBSETSEN", "SET_INPUTS");
    EXPECT_EQ(Words16(kInputs)[4 + 2 + 7], 41);
}

} // namespace
} // namespace vyrsen::test
