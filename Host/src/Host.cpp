#include "host/Host.h"

#include <plat/MainWindow.h>

#include <cstdio>
#include <stdexcept>

namespace host
{

namespace
{
Host* g_current = nullptr;
constexpr size_t kMaxDeferred = 10000;
} // namespace

Host::Host(std::filesystem::path binDir) : binDir_(std::move(binDir))
{
    if (g_current)
        throw std::logic_error("only one host at a time");
    ownership_ = std::make_unique<Ownership>(requestClock);
    ownership_->report = [this](std::string problem) { AddProblem(std::move(problem)); };
    g_current = this;
    plat::SetUser(&user);
    mainWindow_ = std::make_unique<plat::Window>(plat::WindowKind::Custom, 0, 0u, L"Pelmora");
    plat::SetMainWindow(mainWindow_.get());
    user.trace = [this](const std::string& line) { Trace(line); };
}

Host::~Host()
{
    std::vector<std::string> problems = Finish();
    for (const std::string& problem : problems)
        std::fprintf(stderr, "host: unchecked problem: %s\n", problem.c_str());
    plat::SetUser(nullptr);
    plat::SetMainWindow(nullptr);
    mainWindow_.reset();
    ownership_.reset();
    g_current = nullptr;
}

Host* Host::Current()
{
    return g_current;
}

Module& Host::Load(const std::string& name)
{
    return Load(FindModuleInfo(name), binDir_ / (name + ".so"));
}

Module& Host::Load(const ModuleInfo& info, const std::filesystem::path& file)
{
    if (Find(info.name))
        throw std::invalid_argument(info.name + " is already loaded");
    modules_.push_back(std::make_unique<Module>(*this, info, file));
    Trace("loaded " + info.name);
    return *modules_.back();
}

Module* Host::Find(const std::string& name)
{
    for (auto& module : modules_)
        if (module->Name() == name)
            return module.get();
    return nullptr;
}

void Host::Unload(const std::string& moduleName)
{
    const std::string name = moduleName; // the module's own name goes with it
    for (auto it = modules_.begin(); it != modules_.end(); ++it)
    {
        if ((*it)->Name() != name)
            continue;
        std::erase_if(deferred_, [&](const Deferred& event) { return event.module == it->get(); });
        uint64_t mark = ownership_->Mark();
        modules_.erase(it);
        AddProblems(ownership_->Unreleased(mark, "the unloading of " + name));
        Trace("unloaded " + name);
        return;
    }
}

void Host::AdvanceTime(int32_t index, uint32_t ms)
{
    calibset.Doc(index).timeMs += ms;
}

void Host::Tick(int32_t index, uint32_t ms)
{
    AdvanceTime(index, ms);
    CallEach("TIM", index);
}

void Host::SetConnection(int32_t index, int32_t state)
{
    int32_t& connection = calibset.Doc(index).connection;
    const bool was = connection != -1;
    connection = state;
    if (was != (state != -1))
        CallEach(state != -1 ? "CON" : "DEC", index);
}

void Host::CallEach(const std::string& family, int32_t index)
{
    auto document = static_cast<uint32_t>(index);
    std::vector<Module*> modules;
    for (auto& module : modules_)
        modules.push_back(module.get());
    for (Module* module : modules)
    {
        const std::string exportName = family + module->Info().suffix;
        if (module->Info().suffix.empty() || !module->Has(exportName, ExportShape::Action))
            continue;
        std::optional<Module::OpenAction> action = module->RunningAction(document);
        module->Call(exportName, document, action ? action->name : std::string());
    }
}

void Host::ChangeObject(int32_t index, const std::string& name, Value value)
{
    Object& object = calibset.At(name);
    object.value = std::move(value);
    object.changed = true;
    Trace("host changed '" + name + "'");
    NotifyWatchers(index, name, false);
}

void Host::AddProblem(std::string problem)
{
    Trace("problem: " + problem);
    problems_.push_back(std::move(problem));
}

void Host::AddProblems(std::vector<std::string> problems)
{
    for (std::string& problem : problems)
        AddProblem(std::move(problem));
}

std::vector<std::string> Host::Finish()
{
    while (!modules_.empty())
        Unload(modules_.back()->Name());
    AddProblems(ownership_->Reclaim());
    AddProblems(user.Unused());
    user.Clear();
    return std::exchange(problems_, {});
}

void Host::Trace(const std::string& line) const
{
    if (trace)
        trace(line);
}

Module* Host::CurrentModule() const
{
    return frames_.empty() ? nullptr : frames_.back().module;
}

void Host::Invoke(Module& module, const std::string& exportName, int32_t index, const std::string& name,
                  const std::function<const void*()>& call)
{
    if (trace)
        Trace("call " + module.Name() + " " + exportName + " #" + std::to_string(index) + " '" + name + "'");
    frames_.push_back({&module, exportName, index, name, ownership_->Mark()});
    const void* handedOver = nullptr;
    try
    {
        handedOver = call();
    }
    catch (...)
    {
        frames_.pop_back(); // a test's step that threw while the export ran
        throw;
    }
    Frame frame = frames_.back();
    frames_.pop_back();
    AddProblems(ownership_->Unreleased(frame.mark, module.Name() + " " + exportName, handedOver));
    if (!frames_.empty())
        return;
    RunDeferred();
    RunIdle(module.Name() + " " + exportName);
}

// Once the outermost export has returned, the host's message loop runs what the export left
// pending and then goes idle: the paints it left (and their notifications) run, and what
// their handlers allocate is checked as an export's would be.
void Host::RunIdle(const std::string& after)
{
    uint64_t mark = ownership_->Mark();
    plat::RunIdle();
    AddProblems(ownership_->Unreleased(mark, "the idle processing after " + after));
}

void Host::Defer(Module& module, const std::string& exportName, int32_t index, const std::string& name)
{
    if (module.Has(exportName, ExportShape::Action))
        deferred_.push_back({&module, exportName, index, name});
}

void Host::RunDeferred()
{
    if (draining_)
        return;
    draining_ = true;
    size_t run = 0;
    while (!deferred_.empty() && run++ < kMaxDeferred)
    {
        Deferred event = std::move(deferred_.front());
        deferred_.pop_front();
        event.module->Call(event.exportName, static_cast<uint32_t>(event.index), event.name);
    }
    if (!deferred_.empty())
    {
        AddProblem("the modules keep answering each other: " + std::to_string(deferred_.size()) +
                   " host calls dropped");
        deferred_.clear();
    }
    draining_ = false;
}

void Host::NotifyWatchers(int32_t index, const std::string& name, bool ownWrite)
{
    for (auto& module : modules_)
    {
        for (const std::string& exportName : module->WatchersOf(name))
        {
            if (ownWrite && module->echo == Echo::Never)
                continue;
            if (ownWrite && module->echo == Echo::AfterExport)
                Defer(*module, exportName, index, name);
            else
                module->Call(exportName, static_cast<uint32_t>(index), name);
        }
    }
}

} // namespace host
