#include "Figures.h"

#include "host/RequestClock.h"

#include <algorithm>

namespace bench
{

namespace
{

// What one timed interval costs beyond its work: the host's two readings of the clock and its
// bookkeeping, the least of many short runs of empty intervals (a longer run on a busy machine
// would count the times it was put aside). About half of it falls inside the interval.
double TimedIntervalNs()
{
    static const double cost = []
    {
        constexpr int kIntervals = 5000;
        double least = 1e9;
        for (int run = 0; run < 50; ++run)
        {
            host::RequestClock clock{true};
            std::chrono::nanoseconds figure{0};
            Stopwatch watch;
            for (int i = 0; i < kIntervals; ++i)
                host::TimedScope timed(clock, figure);
            benchmark::DoNotOptimize(figure);
            least = std::min(least, watch.Ns() / kIntervals);
        }
        return least;
    }();
    return cost;
}

} // namespace

double NsPerIteration(const Stopwatch& watch, const benchmark::State& state)
{
    const auto iterations = static_cast<double>(state.iterations());
    return iterations > 0 ? watch.Ns() / iterations : 0;
}

std::string Verdict(const std::string& goal, bool met)
{
    return "goal " + goal + (met ? ": met" : ": MISSED");
}

HostNs TimedHostNs(const host::RequestClock& clock)
{
    const double halfInterval = TimedIntervalNs() / 2;
    const auto answers = static_cast<double>(clock.intervals - clock.checks);
    const auto checks = static_cast<double>(clock.checks);
    return {static_cast<double>(clock.inside.count()) - halfInterval * answers,
            static_cast<double>(clock.checking.count()) - halfInterval * checks};
}

} // namespace bench
