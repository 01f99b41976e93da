#include "Session.h"

#include "host/CalibsetFile.h"
#include "host/ModuleCatalog.h"
#include "host/Reports.h"

#include <stdexcept>

namespace bench
{

Session::Session()
{
    host.log.enabled = false;
}

host::Module& Session::Load(const ModuleEntry& entry)
{
    return Load(entry, host.Bin() / (entry.library + ".so"));
}

host::Module& Session::Load(const ModuleEntry& entry, const std::filesystem::path& file)
{
    host::Module& module = host.Load(host::FindModuleInfo(entry.library), file);
    if (module.Handshake().size != 8)
        throw std::runtime_error(entry.library + ": handshake refused");
    return module;
}

host::Module& Session::LoadFloor(const std::string& name, const std::filesystem::path& file)
{
    host::Module& module = host.Load(host::ModuleInfo{name, "FLOOR100", ""}, file);
    module.Handshake();
    return module;
}

std::filesystem::path Session::FloorFile()
{
    return host::BinDir() / "BenchFloor.so";
}

std::string Session::Prepare(const ModuleEntry& entry, int size)
{
    return Prepare(entry, entry.build, size);
}

std::string Session::Prepare(const ModuleEntry& entry, const CalibsetBuilder& build, int size)
{
    if (build)
        return build(host.calibset, size);
    host.calibset = host::LoadCalibset(host.Bin() / entry.file);
    return host.calibset.openNames[entry.library];
}

size_t Session::ReportRows()
{
    size_t rows = 0;
    for (const host::ReportView& report : host::OpenReports())
        rows += report.rows.size();
    return rows;
}

bool Session::Failed(benchmark::State& state)
{
    if (host.Problems().empty())
        return false;
    state.SkipWithError(host.Problems().front().c_str());
    return true;
}

} // namespace bench
