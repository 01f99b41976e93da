// The map action: its target found from the action's name, the refusals, the dialog over the
// action's pack, the deferral of that pack's checks, and the transmission's answers.

#include "TurFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace turtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kBusy =
    "MACHINE\nThis function can not be executed\nAn other action is running on this machine";

class TurAction : public TurTest
{
protected:
    // Map 1 (rpm target) of pack B.
    const std::string action = "X" + MapName(1, 1);
};

TEST_F(TurAction, AnActionNamingNoMapEndsQuietlyAndHoldsUntilItsCancel)
{
    Open();
    tur->cancelAfterEndAction = false;
    tur->Call("DEBECHTUR", 9, "XMAP_NONE");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("XMAP_NONE"));
    Forget();
    tur->Call("DEBECHTUR", 9, action);
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    EXPECT_THAT(EndedActions(), ElementsAre(action));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(TurAction, APackNotCheckedOrOfUnknownFormatRefusesWithItsTitle)
{
    struct Case
    {
        const char* what;
        int32_t flags;
        std::vector<uint16_t> body;
        std::string text;
    };
    const std::vector<Case> cases{
        {"not checked", 0, PackBody(),
         "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
        {"unknown format",
         kClassChecked,
         {1, 2},
         "CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand table format "
         "unknown\nAction canceled"},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At(kPacks[1]).flags = c.flags;
        SetPack(1, c.body);
        Open(index);
        tur->Call("DEBECHTUR", index, action);
        EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nTurbo pack b\n" + c.text)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre(action)) << c.what;
        EXPECT_THAT(host.user.dialogs, IsEmpty()) << c.what;
        ++index;
    }
}

TEST_F(TurAction, TheDialogEditsItsMapsInputsInThePackTable)
{
    Open();
    std::wstring caption;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            caption = driver.Get()->GetWindowText();
            ASSERT_TRUE(driver.PickComboText(IDC_MAP_VERTICAL, L"Engine speed"));
        });
    tur->Call("DEBECHTUR", 9, action);
    EXPECT_EQ(caption, L"Turbo pack b - MACHINE");
    std::vector<uint16_t> expected = Sized16(PackBody({{0, kBoost}, {4, kRpm}}));
    EXPECT_EQ(Pack(1), expected);
    EXPECT_EQ(Pack(0), Sized16(PackBody({{0, kBoost}})));
    EXPECT_THAT(EndedActions(), ElementsAre(action));
}

TEST_F(TurAction, OkWithoutChangeWritesNothingAndEndsEveryTime)
{
    host.calibset.Doc(9).connection = 1;
    Open();
    for (int round = 0; round < 2; ++round)
    {
        Answer({});
        tur->Call("DEBECHTUR", 9, action);
        EXPECT_EQ(Writes(), 0u) << round;
        EXPECT_THAT(EndedActions(), ElementsAre(action)) << round;
        Forget();
    }
}

// A change that arrives inside the action's export is taken once that export returns (the
// framework's rule for re-entered exports): the other pack is checked then, the edited pack only
// at the cancel.
TEST_F(TurAction, TheEditedPacksChangesWaitForTheCancelAndTheOtherPacksDoNot)
{
    Open();
    tur->cancelAfterEndAction = false;
    Answer(
        [&](plat::DialogDriver&)
        {
            host.ChangeObject(9, kPacks[1], Sized16(PackBody({{1, kPilot}})));
            host.ChangeObject(9, kPacks[1], Sized16(PackBody({{1, kPilot}})));
            host.ChangeObject(9, kPacks[0], Sized16(PackBody({{1, kPilot}})));
        },
        plat::IDCANCEL);
    tur->Call("DEBECHTUR", 9, action);
    EXPECT_EQ(Checks(1), 0u);
    EXPECT_EQ(Checks(0), 1u);
    tur->Call("RSTECHTUR", 9, action);
    EXPECT_EQ(Checks(1), 1u);
    EXPECT_EQ(Checks(0), 1u);
    const std::vector<std::string> rows = ReportRows();
    EXPECT_EQ(
        std::count(rows.begin(), rows.end(), "Horizontal scale variable of management mode map unknown"), 2);
}

TEST_F(TurAction, ATransmissionErrorOfTheWrittenPackCarriesItsTitle)
{
    host.calibset.Doc(9).connection = 1;
    host.calibset.At(kPacks[1]).transferError = 1;
    host.calibset.At(kPacks[1]).transferErrorText = "Timeout";
    Open();
    tur->cancelAfterEndAction = false;
    Answer([](plat::DialogDriver& driver) { driver.PickComboText(IDC_MAP_HORIZONTAL, L"Engine speed"); });
    tur->Call("DEBECHTUR", 9, action);
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_THAT(EndedActions(), IsEmpty());
    tur->Call("ERRSETTUR", 9, kPacks[0]);
    EXPECT_THAT(EndedActions(), IsEmpty());
    tur->Call("ERRSETTUR", 9, kPacks[1]);
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nTurbo pack b\nFinal transmission error\nTimeout\nAction aborted"));
    EXPECT_THAT(EndedActions(), ElementsAre(action));
}

} // namespace
} // namespace turtest
