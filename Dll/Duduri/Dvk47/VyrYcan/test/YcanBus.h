#pragma once

#include "Framework/test/Can/CanFixture.h"

namespace cantest
{

inline CanBus YcanBus()
{
    return {"VyrYcan", "YCA", "VALYCAN", "YC", false, 0xF800, 1012, 1011, 18309};
}

} // namespace cantest
