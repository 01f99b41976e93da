#pragma once

// A host session as the benchmarks drive the modules: the host stand-in with its request log off
// and nothing traced, answering from a Calibset built in memory, calling the exports exactly as
// in the tests.

#include "ModuleTable.h"

#include "host/Host.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace bench
{

// The document every benchmark opens its Calibset in.
inline constexpr uint32_t kDocument = 8;

class Session
{
public:
    Session();

    // Loads the module (its start-up runs) and shakes hands; throws std::runtime_error when the
    // handshake is refused.
    host::Module& Load(const ModuleEntry& entry);
    // The same from file, a copy of the module's library.
    host::Module& Load(const ModuleEntry& entry, const std::filesystem::path& file);
    // The floor library (bench/floor) under its own name, from file (BenchFloor.so by default).
    host::Module& LoadFloor(const std::string& name, const std::filesystem::path& file = FloorFile());
    static std::filesystem::path FloorFile();

    // The entry's Calibset for size (its file when it has no builder); answers the object its
    // open export is given.
    std::string Prepare(const ModuleEntry& entry, int size);
    std::string Prepare(const ModuleEntry& entry, const CalibsetBuilder& build, int size);

    // Rows of every report window the modules show.
    static size_t ReportRows();
    // Ends the benchmark with an error when the host found a broken ownership rule.
    bool Failed(benchmark::State& state);

    host::Host host;
};

} // namespace bench
