#pragma once

#include "host/Testing.h"

namespace host::test
{

inline const ModuleInfo kFixture{"HostFixture", "HOSTFIX100", "SETFIX"};

// A session with the host's own fixture library loaded.
class FixtureTest : public HostTest
{
protected:
    void SetUp() override { fixture = &host.Load(kFixture, host.Bin() / "HostFixture.so"); }

    // The problems found so far, cleared, for tests that provoke them.
    std::vector<std::string> TakeProblems() { return host.Finish(); }

    Module* fixture = nullptr;
};

} // namespace host::test
