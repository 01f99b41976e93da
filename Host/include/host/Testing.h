#pragma once

// For module tests: a GoogleTest fixture holding a host session; each test ends by checking that
// no ownership rule was broken and no scripted step was left unused.

#include "host/Host.h"

#include <gtest/gtest.h>

namespace host
{

class HostTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const std::string& problem : host.Finish())
            ADD_FAILURE() << problem;
    }

    Host host;
};

} // namespace host
