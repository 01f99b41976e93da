// Open and check: the open export then the close export of a module's Calibset, with the host
// answering from memory and its log off. Each row gives the total time, the time inside
// ACTIONDLL, the requests made and total / inside. The scale rows do the same along each
// module's axis and show how the cost grows.
#include "Figures.h"
#include "Session.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace
{

using namespace bench;

constexpr double kGoal = 1.2;
// Linear growth keeps the cost of one more entry the same at every size; noise allows this much.
constexpr double kGrowthGoal = 1.5;

struct Cycle
{
    double totalNs;
    double insideNs;
    double checkingNs;
    double requests;
};

// Opens and closes once untimed (the instance is made, the host's tables are warm), then runs
// the cycle twice per iteration, so that both see the same machine: once with the host's own
// clock off, which gives the total, and once with it timing its answers and its block checks,
// less the clock's own cost inside each interval.
Cycle OpenAndClose(benchmark::State& state, Session& session, host::Module& module, const std::string& object)
{
    module.Open(kDocument, object);
    state.counters["report_rows"] = static_cast<double>(Session::ReportRows());
    module.Close(kDocument, object);
    host::RequestClock& clock = session.host.requestClock;
    clock = host::RequestClock{};
    double untimedNs = 0;
    for (auto _ : state)
    {
        Stopwatch untimed;
        module.Open(kDocument, object);
        module.Close(kDocument, object);
        untimedNs += untimed.Ns();
        clock.timing = true;
        module.Open(kDocument, object);
        module.Close(kDocument, object);
        clock.timing = false;
    }
    const auto iterations = static_cast<double>(state.iterations());
    const HostNs host = TimedHostNs(clock);
    return {untimedNs / iterations, host.answers / iterations, host.checks / iterations,
            static_cast<double>(clock.count) / (2 * iterations)};
}

// The counters of a cycle; answers the verdict on its ratio: what the cycle costs, less the
// stand-in's own block checks, over what the host spends answering.
std::string Report(benchmark::State& state, const Cycle& cycle)
{
    state.counters["total_us"] = cycle.totalNs / 1000;
    state.counters["inside_host_us"] = cycle.insideNs / 1000;
    state.counters["checks_us"] = cycle.checkingNs / 1000;
    state.counters["requests"] = cycle.requests;
    if (cycle.insideNs <= 0)
        return {};
    const double module = cycle.totalNs - cycle.checkingNs;
    state.counters["ratio"] = module / cycle.insideNs;
    return Verdict("<= 1.2x inside host", module <= kGoal * cycle.insideNs);
}

void OpenCheck(benchmark::State& state, const ModuleEntry* entry, CalibsetBuilder build, int size)
{
    Session session;
    host::Module& module = session.Load(*entry);
    const std::string object = session.Prepare(*entry, build, size);
    state.SetLabel(Report(state, OpenAndClose(state, session, module, object)));
    session.Failed(state);
}

// Time of one cycle by module and size, for the growth judged at the largest size.
std::map<std::string, std::map<int, double>> g_scale;

// The cost of one more entry at the largest sizes against the smallest; answers its verdict.
std::string Growth(benchmark::State& state, const ModuleEntry& entry)
{
    const std::map<int, double>& times = g_scale[entry.library];
    if (times.size() < 3)
        return {};
    auto first = times.begin(), second = std::next(first), last = std::prev(times.end());
    auto previous = std::prev(last);
    const double early = (second->second - first->second) / (second->first - first->first);
    const double late = (last->second - previous->second) / (last->first - previous->first);
    if (early <= 0)
        return {};
    state.counters["growth"] = late / early;
    return Verdict("growth <= linear", late <= kGrowthGoal * early);
}

void Scale(benchmark::State& state, const ModuleEntry* entry)
{
    const int size = static_cast<int>(state.range(0));
    Session session;
    host::Module& module = session.Load(*entry);
    const std::string object = session.Prepare(*entry, size);
    const Cycle cycle = OpenAndClose(state, session, module, object);
    std::string label = Report(state, cycle);
    state.SetComplexityN(size);
    g_scale[entry->library][size] = cycle.totalNs;
    if (size == entry->Largest())
        label += "; " + Growth(state, *entry);
    state.SetLabel(label);
    session.Failed(state);
}

const ModuleEntry* EntryOf(const std::string& library)
{
    for (const ModuleEntry* entry : PresentModules())
        if (entry->library == library)
            return entry;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const ModuleEntry* entry : PresentModules())
    {
        if (host::FindModuleInfo(entry->library).suffix.empty())
            continue;
        // A module of fixed size is measured on its Calibset file.
        const std::string largest =
            entry->axis.empty() ? entry->file : std::to_string(entry->Largest()) + " " + entry->axis;
        benchmark::RegisterBenchmark(("OpenCheck/" + entry->library + "/" + largest).c_str(), OpenCheck,
                                     entry, entry->build, entry->Largest());
    }
    for (const OpenCase& extra : ExtraOpenCases())
        if (const ModuleEntry* entry = EntryOf(extra.library))
            benchmark::RegisterBenchmark(("OpenCheck/" + extra.library + "/" + extra.label).c_str(),
                                         OpenCheck, entry, extra.build, extra.size);
    for (const ModuleEntry* entry : PresentModules())
    {
        if (entry->axis.empty() || host::FindModuleInfo(entry->library).suffix.empty())
            continue;
        auto* scale = benchmark::RegisterBenchmark(("Scale/" + entry->library + "/" + entry->axis).c_str(),
                                                   Scale, entry);
        for (int size : entry->sizes)
            scale->Arg(size);
        scale->Complexity(benchmark::oAuto);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
