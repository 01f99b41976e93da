#include "Figures.h"

namespace bench
{

double NsPerIteration(const Stopwatch& watch, const benchmark::State& state)
{
    const auto iterations = static_cast<double>(state.iterations());
    return iterations > 0 ? watch.Ns() / iterations : 0;
}

std::string Verdict(const std::string& goal, bool met)
{
    return "goal " + goal + (met ? ": met" : ": MISSED");
}

} // namespace bench
