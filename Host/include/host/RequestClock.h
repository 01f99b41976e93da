#pragma once

// The host's own time, for the benchmarks: the requests answered and, while timing is set, the
// time spent answering them, and apart from it the time the stand-in spends checking the blocks
// a module allocates or frees outside a request. A real host makes no such check, so a module's
// cost is what is left of a call once both are taken out.

#include <chrono>
#include <cstdint>

namespace host
{

struct RequestClock
{
    bool timing = false;
    uint64_t count = 0;
    std::chrono::nanoseconds inside{0};
    // Each answer and each check is one timed interval.
    uint64_t intervals = 0;
    uint64_t checks = 0;
    std::chrono::nanoseconds checking{0};
    // Requests being answered: a check made while one is is part of its answer.
    int answering = 0;

    void Reset() { *this = RequestClock{timing}; }
};

// Adds the time of its scope to one of the clock's figures; an answer's scope counts as answering.
class TimedScope
{
public:
    TimedScope(RequestClock& clock, std::chrono::nanoseconds& figure, bool answer = false)
        : clock_(clock), figure_(figure), answer_(answer)
    {
        clock_.answering += answer_;
        start_ = std::chrono::steady_clock::now();
    }
    ~TimedScope()
    {
        figure_ += std::chrono::steady_clock::now() - start_;
        ++clock_.intervals;
        clock_.answering -= answer_;
    }
    TimedScope(const TimedScope&) = delete;
    TimedScope& operator=(const TimedScope&) = delete;

private:
    RequestClock& clock_;
    std::chrono::nanoseconds& figure_;
    bool answer_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace host
