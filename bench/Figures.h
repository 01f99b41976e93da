#pragma once

// What every program prints beside its figures: its own clock, the goal and whether it is met.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

// What one interval timed on the host's clock (host::RequestClock) costs beyond its work; about
// half of it falls inside the interval.
double TimedIntervalNs();

// What the row's label says of a figure: "goal <= 1.5x floor: met" or "...: MISSED".
std::string Verdict(const std::string& goal, bool met);

} // namespace bench
