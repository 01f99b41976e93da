// The suites of the shared CAN design, on the X-CAN bus.

#include "Framework/test/Can/CanCoreSuites.h"

namespace cantest
{

CanBus XcanBus()
{
    return {"VyrXcan", "XCA", "VALXCAN", "XC", true, 0xFF00};
}

INSTANTIATE_TEST_SUITE_P(Xcan, CanTest, ::testing::Values(XcanBus()));

} // namespace cantest
