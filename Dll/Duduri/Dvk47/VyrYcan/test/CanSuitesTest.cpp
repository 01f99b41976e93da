// The suites of the shared CAN design, on the Y-CAN bus.

#include "Framework/test/Can/CanCoreSuites.h"
#include "Framework/test/Can/CanDialogSuites.h"
#include "YcanBus.h"

namespace cantest
{

INSTANTIATE_TEST_SUITE_P(Ycan, CanTest, ::testing::Values(YcanBus()));
INSTANTIATE_TEST_SUITE_P(Ycan, CanDialogTest, ::testing::Values(YcanBus()));

} // namespace cantest
