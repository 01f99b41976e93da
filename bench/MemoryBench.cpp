// Memory: the bytes a module holds once loaded (its 1024-slot instance table above all) and the
// bytes one opened instance holds after the open of the module's largest Calibset, counted
// through this program's operator new. What the host itself keeps for a loaded library is
// measured on the floor library and taken off.
#include "AllocationCount.h"
#include "Figures.h"
#include "Session.h"

namespace
{

using namespace bench;

constexpr double kInstanceGoal = 64 * 1024;
double g_floorBytes = 0;

double HeldSince(size_t before)
{
    return static_cast<double>(LiveBytes()) - static_cast<double>(before);
}

void Floor(benchmark::State& state)
{
    for (auto _ : state)
    {
        Session session;
        const size_t before = LiveBytes();
        session.LoadFloor("BenchFloor");
        g_floorBytes = HeldSince(before);
        state.counters["loaded_bytes"] = g_floorBytes;
        session.Failed(state);
    }
}

void Module(benchmark::State& state, const ModuleEntry* entry)
{
    for (auto _ : state)
    {
        Session session;
        size_t before = LiveBytes();
        host::Module& module = session.Load(*entry);
        state.counters["loaded_bytes"] = HeldSince(before) - g_floorBytes;
        if (module.OpenExport().empty())
            continue;
        const std::string object = session.Prepare(*entry, entry->Largest());
        // One open and close first, so that what the host makes on first use is not counted.
        module.Open(kDocument, object);
        module.Close(kDocument, object);
        before = LiveBytes();
        module.Open(kDocument, object);
        const double instance = HeldSince(before);
        module.Close(kDocument, object);
        state.counters["instance_bytes"] = instance;
        state.counters["after_close_bytes"] = HeldSince(before);
        state.SetLabel(Verdict("instance <= 64 KiB", instance <= kInstanceGoal));
        session.Failed(state);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Memory/floor", Floor)->Iterations(1);
    for (const ModuleEntry* entry : PresentModules())
        benchmark::RegisterBenchmark(("Memory/" + entry->library).c_str(), Module, entry)->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
