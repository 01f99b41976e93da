#pragma once

// For module tests: a GoogleTest fixture holding a host session; each test ends by checking that
// no ownership rule was broken and no scripted step was left unused.

#include "host/Host.h"

#include <plat/Text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    // The texts of the message boxes the user saw, in order.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(plat::WideToAnsi(box.request.text));
        return texts;
    }

    // The action names of the end-of-action requests, in order.
    std::vector<std::string> EndedActions() const
    {
        std::vector<std::string> names;
        for (const auto& request : host.log.Of(ACT_END_ACTION))
            names.push_back(request.name);
        return names;
    }

    Host host;
};

} // namespace host
