// Display exports: every display export of every module, called as the host calls them (index,
// item, value, flag, then the host frees the text), against the floor: the same host call of an
// export that formats one eight-column text into one host block.
#include "Figures.h"
#include "Session.h"

#include <plat/Memory.h>

#include <cstdio>
#include <sstream>

namespace
{

using namespace bench;

constexpr double kGoal = 1.5;
double g_floorNs = kNoFigure;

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

void Floor(benchmark::State& state)
{
    Session session;
    host::Module& floor = session.LoadFloor("BenchFloor");
    int32_t value = 0;
    Stopwatch watch;
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.Display("FLOORTXT", kDocument, 0, ++value & 0xFFFF, 0));
    g_floorNs = NsPerIteration(watch, state);
    state.counters["ns_per_call"] = g_floorNs;
    session.Failed(state);
}

void Display(benchmark::State& state, const ModuleEntry* entry, const DisplayCall& call)
{
    Session session;
    host::Module& module = session.Load(*entry);
    if (!module.OpenExport().empty())
        module.Open(kDocument, session.Prepare(*entry, entry->Largest()));
    Stopwatch watch;
    for (auto _ : state)
        if (call.withInstance)
            benchmark::DoNotOptimize(
                module.Display(call.exportName, kDocument, call.item, call.value, call.flag));
        else
            benchmark::DoNotOptimize(module.Display(call.exportName, call.value, call.flag));
    const double ns = NsPerIteration(watch, state);
    state.counters["ns_per_call"] = ns;
    if (g_floorNs != kNoFigure)
    {
        state.counters["ratio"] = ns / g_floorNs;
        state.SetLabel(Verdict("<= 1.5x floor", ns <= kGoal * g_floorNs));
    }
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
    benchmark::RegisterBenchmark("Display/floor/host", Floor);
    for (const ModuleEntry* entry : PresentModules())
        for (const DisplayCall& call : entry->displays)
            benchmark::RegisterBenchmark(RowName(*entry, call).c_str(), Display, entry, call);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
