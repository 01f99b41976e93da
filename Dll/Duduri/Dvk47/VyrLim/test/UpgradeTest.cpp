// The older limiter table layouts: refused at the first check and online, upgraded (or the last
// valid table put back) by an offline instance, which swallows the notification of its write.

#include "LimFixture.h"

#include "../LimTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace limtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kLayoutLines = "RPM limiter configuration not known by the ECU";
// The 24-byte layout: 1, 9, then the target and the values.
const std::vector<uint16_t> kOld24{1, 9, 1, 8000, 3500, 250, 150, 1200, 1800, 7, 7};
const std::vector<uint16_t> kOld26{1, 9, 1, 8000, 3500, 250, 150, 1200, 1800, 7, 7, 320};

class LimUpgrade : public LimTest
{
protected:
    size_t Checks() const { return host.log.Count(ACT_SET_ERROR_MARK); }
};

TEST(LimTableLayout, OlderLayoutsBecomeTheCurrentOneWithNoInputs)
{
    const auto from24 = UpgradedLimiterTable(Sized16(kOld24));
    const auto from26 = UpgradedLimiterTable(Sized16(kOld26));
    ASSERT_TRUE(from24 && from26);
    std::vector<uint16_t> expected{62, 7,    16,   18,  20,  22,   24,   26, 28,
                                   1,  8000, 3500, 250, 150, 1200, 1800, 500};
    for (int pair = 0; pair < 7; ++pair)
        expected.insert(expected.end(), {0, 0xFFFF});
    EXPECT_EQ(*from24, expected);
    expected[16] = 320;
    EXPECT_EQ(*from26, expected);
    std::vector<uint16_t> wrongSecond = Sized16(kOld26);
    wrongSecond[2] = 8;
    EXPECT_FALSE(UpgradedLimiterTable(wrongSecond));
    EXPECT_FALSE(UpgradedLimiterTable(Sized16(LimBody())));
}

TEST_F(LimUpgrade, TheFirstCheckAndAnOnlineInstanceNeverUpgrade)
{
    SetTable(kOld26);
    lim->Open(3, "CNF_LIM");
    EXPECT_THAT(ReportRows(), testing::Contains(kLayoutLines));
    EXPECT_FALSE(lim->Save(3, "CNF_LIM"));
    // Online: a valid table first, then the older layout.
    SetTable(LimBody());
    lim->Open(8, "CNF_LIM");
    Forget();
    host.ChangeObject(8, "TAB_CNFLIMREG", Sized16(kOld24));
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(ReportRows(), testing::Contains(kLayoutLines));
    EXPECT_FALSE(lim->Save(8, "CNF_LIM"));
}

TEST_F(LimUpgrade, AnOfflineInstanceWritesTheUpgradeAndSwallowsItsEcho)
{
    Open(3);
    host.ChangeObject(3, "TAB_CNFLIMREG", Sized16(kOld24));
    ASSERT_EQ(Writes(), 1u);
    EXPECT_EQ(Table(), *UpgradedLimiterTable(Sized16(kOld24)));
    // One check for the change; the write's own notification is not checked.
    EXPECT_EQ(Checks(), 1u);
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_TRUE(lim->Save(3, "CNF_LIM"));
    // The next real change is checked.
    Forget();
    std::vector<uint16_t> noTarget = LimBody();
    noTarget[8] = 0;
    host.ChangeObject(3, "TAB_CNFLIMREG", Sized16(noTarget));
    EXPECT_THAT(ReportRows(), ElementsAre("Error in selected RPM limiter configuration"));
}

TEST_F(LimUpgrade, AnUnknownLayoutIsReplacedByTheLastValidTable)
{
    Open(3);
    host.ChangeObject(3, "TAB_CNFLIMREG", Sized16({1, 2, 3, 4}));
    EXPECT_EQ(Table(), Sized16(LimBody()));
    EXPECT_EQ(Writes(), 1u);
    EXPECT_THAT(ReportRows(), IsEmpty());
}

TEST_F(LimUpgrade, AFailedUpgradeWriteLeavesTheLayoutRefusedAndTheNextChangeChecked)
{
    Open(3);
    host.faults.Fail(ACT_WRITE_VALUE, 2, {"TAB_CNFLIMREG", true});
    host.ChangeObject(3, "TAB_CNFLIMREG", Sized16(kOld24));
    EXPECT_EQ(Table(), Sized16(kOld24));
    EXPECT_EQ(host.user.messageBoxes.size(), 1u);
    EXPECT_THAT(ReportRows(), testing::Contains(kLayoutLines));
    EXPECT_FALSE(lim->Save(3, "CNF_LIM"));
    Forget();
    std::vector<uint16_t> noTarget = LimBody();
    noTarget[8] = 0;
    host.ChangeObject(3, "TAB_CNFLIMREG", Sized16(noTarget));
    EXPECT_THAT(ReportRows(), ElementsAre("Error in selected RPM limiter configuration"));
}

} // namespace
} // namespace limtest
