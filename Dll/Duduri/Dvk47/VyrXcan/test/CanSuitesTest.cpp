// The suites of the shared CAN design, on the X-CAN bus.

#include "Framework/test/Can/CanCoreSuites.h"
#include "Framework/test/Can/CanDialogSuites.h"
#include "XcanBus.h"

namespace cantest
{

INSTANTIATE_TEST_SUITE_P(Xcan, CanTest, ::testing::Values(XcanBus()));
INSTANTIATE_TEST_SUITE_P(Xcan, CanDialogTest, ::testing::Values(XcanBus()));

} // namespace cantest
