// The X-CAN bus carries emission variables of kind 5 too.

#include "XcanBus.h"

namespace cantest
{

using XcanKinds = CanTest;

TEST_P(XcanKinds, KindFiveIsAnEmissionVariable)
{
    AddVariable("OIL_PRESSURE", 0x00050002, kSel, "Oil pressure");
    SetTable(FrameTable(kOstrik, {{10, EMISSION | 0x100, {{0x00050002, 0, 0x0100}}}}));
    Open();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Saves());
}

INSTANTIATE_TEST_SUITE_P(Xcan, XcanKinds, ::testing::Values(XcanBus()));

} // namespace cantest
