#pragma once

#include "Framework/test/Can/CanFixture.h"

namespace cantest
{

inline CanBus XcanBus()
{
    return {"VyrXcan", "XCA", "VALXCAN", "XC", true, 0xFF00, 1011, 1010, 18310};
}

} // namespace cantest
