#include "DialogTestSupport.h"

#include "plat/Spin.h"
#include "plat/Trackbar.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class TrackbarsAndSpins : public ::testing::Test, public ShownProbe
{
protected:
    plat::Trackbar& bar() { return Item<plat::Trackbar>(60); }
    plat::Spin& spin() { return Item<plat::Spin>(61); }
};

TEST_F(TrackbarsAndSpins, EveryPositionChangeAndRepaintSendsCustomDraw)
{
    std::vector<int> seen;
    dialog.React(plat::NM_CUSTOMDRAW, 60,
                 [&](plat::Notification&)
                 {
                     seen.push_back(bar().GetPos());
                     return 0;
                 });
    bar().SetRange(0, 50);
    bar().SetPos(20);
    EXPECT_TRUE(seen.empty()); // painted when the loop goes idle
    plat::RunIdle();
    EXPECT_TRUE(Driver().MoveTrackbar(60, 80));
    bar().SetPos(10, false);
    plat::RunIdle();
    bar().Invalidate();
    plat::RunIdle();
    EXPECT_EQ(seen, (std::vector<int>{20, 50, 10}));
    bar().SetRange(30, 40, true);
    plat::RunIdle();
    EXPECT_EQ(seen.back(), 30);
}

TEST_F(TrackbarsAndSpins, HiddenTrackbarDoesNotPaintUntilShown)
{
    dialog.React(plat::NM_CUSTOMDRAW, 60);
    bar().ShowWindow(false);
    bar().SetPos(5);
    plat::RunIdle();
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_FALSE(Driver().MoveTrackbar(60, 6));
    bar().ShowWindow(true);
    plat::RunIdle();
    EXPECT_EQ(dialog.log.size(), 1u);
}

TEST_F(TrackbarsAndSpins, SpinSendsSignedDeltaAndMovesOnlyWhenAllowed)
{
    std::vector<std::pair<int, int>> seen;
    intptr_t answer = 0;
    dialog.React(plat::UDN_DELTAPOS, 61,
                 [&](plat::Notification& n)
                 {
                     seen.emplace_back(n.delta, n.pos);
                     return answer;
                 });
    spin().SetRange(0, 10);
    spin().SetPos(5);
    EXPECT_TRUE(Driver().ClickSpin(61, -1));
    EXPECT_EQ(spin().GetPos(), 4);
    answer = 1;
    EXPECT_TRUE(Driver().ClickSpin(61, +1));
    EXPECT_EQ(spin().GetPos(), 4);
    answer = 0;
    EXPECT_TRUE(Driver().ClickSpin(61, 0));
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{-1, 5}, {1, 4}, {0, 4}}));
    spin().SetPos(0);
    Driver().ClickSpin(61, -1);
    EXPECT_EQ(spin().GetPos(), 0);
}

} // namespace
