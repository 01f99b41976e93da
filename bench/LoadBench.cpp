// Load: dlopen, start-up, handshake, shut-down and dlclose of every module present, against the
// same, made alternately with it, for as many empty libraries (copies of the floor library, each
// under its own file name so the loader loads each afresh). The modules are loaded from copies
// made the same way: how a file came into the page cache (written by the linker or copied)
// changes what faulting it in costs, by as much as a tenth of the ratio.
#include "Figures.h"
#include "Session.h"

#include <filesystem>
#include <unistd.h>

namespace
{

using namespace bench;

constexpr double kGoal = 2.0;

// Copies of libraries and their export lists (the host loads a library only with its list
// beside it), all in one folder, removed at exit.
class LibraryCopies
{
public:
    LibraryCopies()
        : folder_(std::filesystem::temp_directory_path() / ("pelmora-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(folder_);
    }
    ~LibraryCopies()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LibraryCopies(const LibraryCopies&) = delete;
    LibraryCopies& operator=(const LibraryCopies&) = delete;

    // Copies library under name (name.so, name.exports); answers the copy.
    std::filesystem::path Add(const std::filesystem::path& library, const std::string& name) const
    {
        std::filesystem::path copy = folder_ / (name + ".so");
        std::filesystem::copy_file(library, copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(std::filesystem::path(library).replace_extension(".exports"),
                                   std::filesystem::path(copy).replace_extension(".exports"),
                                   std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

private:
    std::filesystem::path folder_;
};

using Files = std::vector<std::filesystem::path>;

double LoadRound(Session& session, const std::vector<const ModuleEntry*>& modules, const Files& copies)
{
    const Stopwatch watch;
    for (size_t i = 0; i < modules.size(); ++i)
    {
        session.Load(*modules[i], copies[i]);
        session.host.Unload(modules[i]->library);
    }
    return watch.Ns();
}

// Each floor copy is loaded under its file's name.
double EmptyRound(Session& session, const Files& copies)
{
    const Stopwatch watch;
    for (const std::filesystem::path& copy : copies)
    {
        const std::string name = copy.stem().string();
        session.LoadFloor(name, copy);
        session.host.Unload(name);
    }
    return watch.Ns();
}

// Each iteration is a round of the modules then one of the empty libraries, so that both see the
// same machine; the row's time is the modules'.
void Load(benchmark::State& state, std::vector<const ModuleEntry*> modules, const Files* moduleCopies,
          const Files* floorCopies)
{
    Session session;
    double moduleNs = 0, emptyNs = 0;
    for (auto _ : state)
    {
        const double ns = LoadRound(session, modules, *moduleCopies);
        state.SetIterationTime(ns / 1e9);
        moduleNs += ns;
        emptyNs += EmptyRound(session, *floorCopies);
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["libraries"] = static_cast<double>(modules.size());
    state.counters["us_per_round"] = moduleNs / rounds / 1000;
    state.counters["empty_us_per_round"] = emptyNs / rounds / 1000;
    state.counters["ratio"] = moduleNs / emptyNs;
    state.SetLabel(Verdict("<= 2x empty libraries", moduleNs <= kGoal * emptyNs));
    session.Failed(state);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::vector<const ModuleEntry*> modules = PresentModules();
    const LibraryCopies copies;
    Files moduleCopies, floorCopies;
    for (const ModuleEntry* entry : modules)
        moduleCopies.push_back(copies.Add(host::BinDir() / (entry->library + ".so"), entry->library));
    for (size_t i = 0; i < modules.size(); ++i)
        floorCopies.push_back(copies.Add(Session::FloorFile(), "BenchFloor" + std::to_string(i)));
    benchmark::RegisterBenchmark("Load/modules", Load, modules, &moduleCopies, &floorCopies)->UseManualTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
