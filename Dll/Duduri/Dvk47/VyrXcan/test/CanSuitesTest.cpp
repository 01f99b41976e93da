// The suites of the shared CAN design, on the X-CAN bus.

#include "Framework/test/Can/CanCoreSuites.h"
#include "Framework/test/Can/CanDialogSuites.h"

namespace cantest
{

CanBus XcanBus()
{
    return {"VyrXcan", "XCA", "VALXCAN", "XC", true, 0xFF00, 1011, 1010, 18310};
}

INSTANTIATE_TEST_SUITE_P(Xcan, CanTest, ::testing::Values(XcanBus()));
INSTANTIATE_TEST_SUITE_P(Xcan, CanDialogTest, ::testing::Values(XcanBus()));

} // namespace cantest
