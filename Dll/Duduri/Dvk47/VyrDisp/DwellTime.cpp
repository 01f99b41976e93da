#include "DwellTime.h"

namespace vyrdisp
{

namespace
{

// One 720-degree engine cycle at 1 rpm, in microseconds.
constexpr int32_t CYCLE_AT_ONE_RPM = 120000000;
constexpr uint64_t MAX_DWELL = 0xFFFF;

} // namespace

int32_t DwellTime(int32_t engineSpeed, int32_t dwellAngle)
{
    if (engineSpeed == 0)
        return 0;
    const int32_t period = CYCLE_AT_ONE_RPM / engineSpeed;
    // The period unsigned and the angle sign-extended, multiplied modulo 2^64: a negative period
    // or angle gives a product far beyond 16 bits, which shows as the largest dwell.
    const uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(period)) *
                             static_cast<uint64_t>(static_cast<int64_t>(dwellAngle));
    const uint64_t dwell = product >> 16;
    return static_cast<int32_t>(dwell > MAX_DWELL ? MAX_DWELL : dwell);
}

} // namespace vyrdisp
