// Load: dlopen, start-up, handshake, shut-down and dlclose of every module present, against the
// same, made alternately with it, for as many empty libraries (copies of the floor library, each
// under its own file name so the loader loads each afresh).
#include "Figures.h"
#include "Session.h"

#include <filesystem>
#include <unistd.h>

namespace
{

using namespace bench;

constexpr double kGoal = 2.0;

// The copies of the floor library and its export list, one per module present, removed at exit.
class FloorCopies
{
public:
    explicit FloorCopies(size_t count)
        : folder_(std::filesystem::temp_directory_path() / ("pelmora-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(folder_);
        std::filesystem::path list = Session::FloorFile();
        list.replace_extension(".exports");
        for (size_t i = 0; i < count; ++i)
        {
            files_.push_back(folder_ / ("BenchFloor" + std::to_string(i) + ".so"));
            std::filesystem::copy_file(Session::FloorFile(), files_.back(),
                                       std::filesystem::copy_options::overwrite_existing);
            // The host loads a library only with its export list beside it.
            std::filesystem::copy_file(list,
                                       std::filesystem::path(files_.back()).replace_extension(".exports"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    ~FloorCopies()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    FloorCopies(const FloorCopies&) = delete;
    FloorCopies& operator=(const FloorCopies&) = delete;

    const std::vector<std::filesystem::path>& Files() const { return files_; }

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
};

double LoadRound(Session& session, const std::vector<const ModuleEntry*>& modules)
{
    const Stopwatch watch;
    for (const ModuleEntry* entry : modules)
    {
        session.Load(*entry);
        session.host.Unload(entry->library);
    }
    return watch.Ns();
}

double EmptyRound(Session& session, const FloorCopies& copies)
{
    const Stopwatch watch;
    for (size_t i = 0; i < copies.Files().size(); ++i)
    {
        const std::string name = "BenchFloor" + std::to_string(i);
        session.LoadFloor(name, copies.Files()[i]);
        session.host.Unload(name);
    }
    return watch.Ns();
}

// Each iteration is a round of the modules then one of the empty libraries, so that both see the
// same machine; the row's time is the modules'.
void Load(benchmark::State& state, std::vector<const ModuleEntry*> modules, const FloorCopies* copies)
{
    Session session;
    double moduleNs = 0, emptyNs = 0;
    for (auto _ : state)
    {
        const double ns = LoadRound(session, modules);
        state.SetIterationTime(ns / 1e9);
        moduleNs += ns;
        emptyNs += EmptyRound(session, *copies);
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
    const FloorCopies copies(modules.size());
    benchmark::RegisterBenchmark("Load/modules", Load, modules, &copies)->UseManualTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
