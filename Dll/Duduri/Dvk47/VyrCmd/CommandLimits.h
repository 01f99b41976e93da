#pragma once

#include <cstdint>

namespace vyrcmd
{

// The bounds of the output parameter (command record word 16), read from the user values of the
// same names; each keeps its default when its user value cannot be read.
struct CommandLimits
{
    uint32_t minNrel = 0;
    uint32_t maxNrel = 65535;
    uint32_t minPrel = 10;
    uint32_t maxPrel = 10000;
    uint32_t minPsft = 10;
    uint32_t maxPsft = 1000;
    uint32_t minPpit = 10;
    uint32_t maxPpit = 1000;
    uint32_t minArel = 1;
    uint32_t maxArel = 8;
    uint32_t minSrel = 1;
    // The engine-synchronous pulse count is further bounded by the flywheel; the value as read is
    // kept apart so that a new flywheel table bounds it afresh.
    uint32_t maxSrel = 8;
    uint32_t maxSrelRead = 8;
};

} // namespace vyrcmd
