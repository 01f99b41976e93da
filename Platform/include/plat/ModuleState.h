#pragma once

#include "plat/Resources.h"

#include <memory>
#include <string>
#include <vector>

namespace plat
{

// One per library: the stand-in for a library's module state. Holds the library's own path
// (from the dynamic loader), its own resource bundle, the bundle currently in use (a loaded
// resource library replaces the own one) and the library's application object.
class ModuleState
{
public:
    // addressInLibrary: any address inside the library, used to find its file.
    ModuleState(const ResourceBundle* own, const void* addressInLibrary);
    ~ModuleState();
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    const std::string& Path() const { return path_; }
    const ResourceBundle* OwnResources() const { return own_; }
    const ResourceBundle* CurrentResources() const { return current_; }
    void SetCurrentResources(const ResourceBundle* bundle) { current_ = bundle; }

    void* Application() const { return application_; }
    void SetApplication(void* app) { application_ = app; }

    // Loads the resource library at path (dlopen + PlatResources) and keeps it loaded until
    // this state is destroyed. Null when the file is missing or carries no bundle.
    const ResourceBundle* LoadResourceLibrary(const std::string& path);

private:
    std::string path_;
    const ResourceBundle* own_;
    const ResourceBundle* current_;
    void* application_ = nullptr;
    std::vector<void*> loaded_;
};

// Makes a module state current for its lifetime; every export, dialog handler and window
// procedure opens one. Scopes nest: the previous state comes back on exit.
class ModuleScope
{
public:
    explicit ModuleScope(ModuleState& state);
    ~ModuleScope();
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;

private:
    ModuleState* previous_;
};

// The innermost open scope's state, or null outside every scope.
ModuleState* CurrentModuleState();

// The current state's current bundle, or null.
const ResourceBundle* CurrentResources();

} // namespace plat
