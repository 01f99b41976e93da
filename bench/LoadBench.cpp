// Load: dlopen, start-up, handshake, shut-down and dlclose of every module present, against the
// same for as many empty libraries (copies of the floor library, each under its own file name so
// the loader loads each afresh).
#include "Figures.h"
#include "Session.h"

#include <filesystem>
#include <unistd.h>

namespace
{

using namespace bench;

constexpr double kGoal = 2.0;
double g_floorNs = kNoFigure;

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

void EmptyLibraries(benchmark::State& state, const FloorCopies* copies)
{
    Session session;
    Stopwatch watch;
    for (auto _ : state)
    {
        for (size_t i = 0; i < copies->Files().size(); ++i)
        {
            const std::string name = "BenchFloor" + std::to_string(i);
            session.LoadFloor(name, copies->Files()[i]);
            session.host.Unload(name);
        }
    }
    g_floorNs = NsPerIteration(watch, state);
    state.counters["libraries"] = static_cast<double>(copies->Files().size());
    state.counters["us_per_round"] = g_floorNs / 1000;
    session.Failed(state);
}

void Modules(benchmark::State& state, std::vector<const ModuleEntry*> modules)
{
    Session session;
    Stopwatch watch;
    for (auto _ : state)
    {
        for (const ModuleEntry* entry : modules)
        {
            session.Load(*entry);
            session.host.Unload(entry->library);
        }
    }
    const double ns = NsPerIteration(watch, state);
    state.counters["libraries"] = static_cast<double>(modules.size());
    state.counters["us_per_round"] = ns / 1000;
    if (g_floorNs != kNoFigure)
    {
        state.counters["ratio"] = ns / g_floorNs;
        state.SetLabel(Verdict("<= 2x empty libraries", ns <= kGoal * g_floorNs));
    }
    session.Failed(state);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::vector<const ModuleEntry*> modules = PresentModules();
    const FloorCopies copies(modules.size());
    benchmark::RegisterBenchmark("Load/empty libraries", EmptyLibraries, &copies);
    benchmark::RegisterBenchmark("Load/modules", Modules, modules);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
