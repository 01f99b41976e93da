// Display exports: every display export of every module, called as the host calls them (index,
// item, value, flag, then the host frees the text), against the floor: the same host call, made
// alternately with it, of an export that formats one eight-column text into one host block. Both
// are judged without the host's own work (its answers, its block checks).
#include "Figures.h"
#include "Session.h"

#include <plat/Memory.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace
{

using namespace bench;

constexpr double kGoal = 1.5;

// The floor itself, without the host: one eight-column text, one allocation, one free.
void BareFloor(benchmark::State& state)
{
    int32_t value = 0;
    for (auto _ : state)
    {
        char* text = static_cast<char*>(plat::HostAlloc(9));
        std::snprintf(text, 9, "%8d", ++value & 0xFFFF);
        benchmark::DoNotOptimize(text);
        plat::HostFree(text);
    }
}

std::string Call(host::Module& module, const DisplayCall& call)
{
    if (call.withInstance)
        return module.Display(call.exportName, kDocument, call.item, call.value, call.flag);
    return module.Display(call.exportName, call.value, call.flag);
}

// What the host spends on a call: answering what the export asks of it (a value formatted by
// the host, say), and the stand-in's checks of the blocks the export allocates and the host
// frees, which a real host does not make. Both are the host's work, not the export's: they are
// timed over as many calls again with the host's clock on.
HostNs HostTime(Session& session, host::Module& module, const DisplayCall& call,
                benchmark::IterationCount calls)
{
    host::RequestClock& clock = session.host.requestClock;
    clock = host::RequestClock{true};
    for (benchmark::IterationCount i = 0; i < calls; ++i)
        benchmark::DoNotOptimize(Call(module, call));
    clock.timing = false;
    const HostNs timed = TimedHostNs(clock);
    return {std::max(0.0, timed.answers), std::max(0.0, timed.checks)};
}

// Each iteration calls the export, then the floor's, so that both see the same machine; the row's
// time is the export's.
void Display(benchmark::State& state, const ModuleEntry* entry, const DisplayCall& call)
{
    Session session;
    host::Module& module = session.Load(*entry);
    if (!module.OpenExport().empty())
        module.Open(kDocument, session.Prepare(*entry, entry->Largest()));
    host::Module& floor = session.LoadFloor("BenchFloor");
    const DisplayCall floorCall{"FLOORTXT", 0, call.value, call.flag};
    double moduleNs = 0, floorNs = 0;
    for (auto _ : state)
    {
        const Stopwatch exportWatch;
        benchmark::DoNotOptimize(Call(module, call));
        const double ns = exportWatch.Ns();
        state.SetIterationTime(ns / 1e9);
        moduleNs += ns;
        const Stopwatch floorWatch;
        benchmark::DoNotOptimize(Call(floor, floorCall));
        floorNs += floorWatch.Ns();
    }
    const auto calls = static_cast<double>(state.iterations());
    const HostNs host = HostTime(session, module, call, state.iterations());
    const HostNs floorHost = HostTime(session, floor, floorCall, state.iterations());
    const double own = moduleNs - host.answers - host.checks;
    const double floorOwn = floorNs - floorHost.checks;
    state.counters["ns_per_call"] = moduleNs / calls;
    state.counters["inside_host_ns"] = host.answers / calls;
    state.counters["checks_ns"] = host.checks / calls;
    state.counters["floor_ns"] = floorNs / calls;
    state.counters["floor_checks_ns"] = floorHost.checks / calls;
    state.counters["ratio"] = own / floorOwn;
    state.SetLabel(Verdict("<= 1.5x floor", own <= kGoal * floorOwn));
    session.Failed(state);
}

std::string RowName(const ModuleEntry& entry, const DisplayCall& call)
{
    std::ostringstream name;
    name << "Display/" << entry.library << "/" << call.exportName;
    if (call.withInstance)
        name << "/item:0x" << std::hex << call.item;
    name << "/value:0x" << std::hex << call.value;
    return name.str();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Display/floor/bare", BareFloor);
    for (const ModuleEntry* entry : PresentModules())
        for (const DisplayCall& call : entry->displays)
            benchmark::RegisterBenchmark(RowName(*entry, call).c_str(), Display, entry, call)
                ->UseManualTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
