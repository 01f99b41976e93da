// The turbo configuration's load and each pack's check as the host sees them: the report's slots,
// the save verdict, the inputs told to the maps, the offline repair of the older layout.

#include "TurFixture.h"

#include "../PackTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace turtest
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMajor = "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                           "saved:\nHomogeneity control of turbo configurations aborted.\nContact Orvane";
const std::string kLayout = "Turbo configuration not known by the ECU";
const std::vector<std::string> kNone{"V0 -1", "H0 -1", "V1 -1", "H1 -1", "V2 -1",
                                     "H2 -1", "V3 -1", "H3 -1", "V4 -1", "H4 -1"};

// The older layout: 8 inputs, the directory 8, 9, 11, ... 23.
std::vector<uint16_t> OldPack()
{
    std::vector<uint16_t> body{8, 9, 11, 13, 15, 17, 19, 21, 23};
    for (int k = 0; k < 8; ++k)
        body.insert(body.end(), {0, 0xFFFF});
    body[9] = kRpm & 0xFFFF; // the management mode map's vertical input
    body[10] = kRpm >> 16;
    return body;
}

class TurCheck : public TurTest
{
};

TEST_F(TurCheck, AConfigurationOfSevenWordsIsOnePackAndEightWordsFailTheLoad)
{
    host.calibset.At("CNF_TUR").value = Sized32({0x801, 0x802, 0x803, 0x804, 0x805, 0x806});
    tur->Open(9, "CNF_TUR");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(Checks(0), 1u);
    EXPECT_TRUE(tur->Save(9, "CNF_TUR"));

    Forget();
    host.calibset.At("CNF_TUR").value = Sized32({0x801, 0x802, 0x803, 0x804, 0x805, 0x806, 0x807});
    tur->Open(10, "CNF_TUR");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor));
    EXPECT_THAT(EndedActions(), ElementsAre("CNF_TUR"));
    EXPECT_FALSE(tur->Save(10, "CNF_TUR"));
    EXPECT_THAT(ReportRows(), Contains("Contact Orvane"));
}

TEST_F(TurCheck, APackWithAnUnknownInputIsReportedUnderItsTitleAndItsMapsGetNoInputs)
{
    SetPack(1, PackBody({{0, kBoost}, {4, 0x00130099}}));
    tur->Open(9, "CNF_TUR");
    EXPECT_THAT(ReportRows(),
                ElementsAre("TURBO PACK B", "Vertical scale variable of rpm target map unknown", ""));
    EXPECT_FALSE(tur->Save(9, "CNF_TUR"));
    EXPECT_EQ(Told(1), kNone);
    // The other pack is valid: its inputs are told, maps 3, 2, 1, 0, 4 in turn.
    EXPECT_THAT(Told(0), ElementsAre("V3 " + std::to_string(kBoost), "H3 -1", "V2 -1", "H2 -1", "V1 -1",
                                     "H1 -1", "V0 -1", "H0 -1", "V4 -1", "H4 -1"));
}

TEST_F(TurCheck, AnInputMustBeOfASelectableOrScaleInputClass)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> body;
        bool valid;
    };
    std::vector<uint16_t> lowZero = PackBody();
    lowZero[11] = 0;
    lowZero[12] = 0x1234;
    const std::vector<Case> cases{
        {"scale input class alone", PackBody({{0, kRpm}}), true},
        {"pilot class alone", PackBody({{0, kPilot}}), false},
        {"low word 0 whatever the high word", lowZero, true},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetPack(0, c.body);
        tur->Open(index, "CNF_TUR");
        EXPECT_EQ(tur->Save(index, "CNF_TUR"), c.valid) << c.what;
        if (c.valid)
            EXPECT_EQ(Told(0).at(0), "V3 " + std::to_string(c.body[11] == 0 ? -1 : kRpm)) << c.what;
        else
            EXPECT_THAT(ReportRows(), Contains("Vertical scale variable of management mode map unknown"))
                << c.what;
        Forget();
        ++index;
    }
}

TEST_F(TurCheck, TheOlderLayoutIsRefusedOnlineAndRepairedOffline)
{
    Open(8);
    host.ChangeObject(8, kPacks[0], Sized16(OldPack()));
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(ReportRows(), Contains(kLayout));
    EXPECT_FALSE(tur->Save(8, "CNF_TUR"));

    SetPack(0, PackBody());
    Open(3);
    host.ChangeObject(3, kPacks[0], Sized16(OldPack()));
    ASSERT_EQ(Writes(), 1u);
    std::vector<uint16_t> expected = Sized16(PackBody({{0, kRpm}}));
    EXPECT_EQ(Pack(0), expected);
    // The change is checked once; the repair's own notification is swallowed.
    EXPECT_EQ(Checks(0), 1u);
    EXPECT_TRUE(tur->Save(3, "CNF_TUR"));
}

TEST_F(TurCheck, AFailedRepairWriteLeavesThePackRefusedAndItsNextChangeChecked)
{
    Open(3);
    host.faults.Fail(ACT_WRITE_VALUE, 2, {kPacks[0], true});
    host.ChangeObject(3, kPacks[0], Sized16({1, 2, 3}));
    EXPECT_EQ(Pack(0), Sized16({1, 2, 3}));
    EXPECT_THAT(ReportRows(), Contains(kLayout));
    EXPECT_FALSE(tur->Save(3, "CNF_TUR"));
    Forget();
    host.ChangeObject(3, kPacks[0], Sized16(PackBody({{0, kRpm}})));
    EXPECT_EQ(Checks(0), 1u);
    EXPECT_TRUE(tur->Save(3, "CNF_TUR"));
}

TEST(PackTableLayout, TheOlderLayoutTakesTheRcoLimitInputsFromTheKeptTable)
{
    std::vector<uint16_t> kept = Sized16(PackBody({{8, 0x00500001}, {9, 0x00500002}}));
    const auto upgraded = UpgradedPackTable(Sized16(OldPack()), kept);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(*upgraded, Sized16(PackBody({{0, kRpm}, {8, 0x00500001}, {9, 0x00500002}})));
    std::vector<uint16_t> wrong = Sized16(OldPack());
    wrong[9] = 22;
    EXPECT_FALSE(UpgradedPackTable(wrong, kept));
    EXPECT_FALSE(UpgradedPackTable(kept, kept));
}

} // namespace
} // namespace turtest
