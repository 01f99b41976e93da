#pragma once

// What every program prints beside its figures: its own clock, the goal and whether it is met.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace host
{
struct RequestClock;
}

namespace bench
{

// Wall time since it was made.
class Stopwatch
{
public:
    double Ns() const
    {
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The wall time of one iteration of the benchmark loop the stopwatch was started before.
double NsPerIteration(const Stopwatch& watch, const benchmark::State& state);

// What the host's clock timed since it was reset, less the clock's own cost inside each interval:
// the host's answers, and apart from them its checks of the blocks a module allocates or frees
// outside a request.
struct HostNs
{
    double answers = 0;
    double checks = 0;
};
HostNs TimedHostNs(const host::RequestClock& clock);

// What the row's label says of a figure: "goal <= 1.5x floor: met" or "...: MISSED".
std::string Verdict(const std::string& goal, bool met);

} // namespace bench
