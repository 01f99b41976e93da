#include "plat/ModuleState.h"

#include "LibraryFile.h"

#include <dlfcn.h>

namespace plat
{

namespace
{
// Module states are switched per thread, as each thread runs its own chain of calls.
thread_local ModuleState* t_current = nullptr;
} // namespace

ModuleState::ModuleState(const ResourceBundle* own, const void* addressInLibrary)
    : path_(detail::LibraryPathOf(addressInLibrary)), own_(own), current_(own)
{
}

ModuleState::~ModuleState()
{
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
        dlclose(*it);
}

const ResourceBundle* ModuleState::LoadResourceLibrary(const std::string& path)
{
    void* handle = detail::OpenLibrary(path);
    if (!handle)
        return nullptr;
    const ResourceBundle* bundle = detail::OwnBundle(handle);
    if (!bundle)
    {
        dlclose(handle);
        return nullptr;
    }
    loaded_.push_back(handle);
    return bundle;
}

ModuleScope::ModuleScope(ModuleState& state) : previous_(t_current)
{
    t_current = &state;
}

ModuleScope::~ModuleScope()
{
    t_current = previous_;
}

ModuleState* CurrentModuleState()
{
    return t_current;
}

const ResourceBundle* CurrentResources()
{
    return t_current ? t_current->CurrentResources() : nullptr;
}

} // namespace plat
