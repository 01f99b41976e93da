#pragma once

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/ModuleInstance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class ModuleState;
}

inline constexpr uint32_t MAX_INSTANCES = 1024;

// What differs between the libraries in the framework's own steps.
struct ModuleTraits
{
    // The instance's creation asks the document's level (all but the modules without configuration
    // of their own, which ask the machine name only).
    bool asksInstanceLevel = true;
    // First id of the failed-request texts: 17000, or 30000 in the display modules.
    uint32_t failTextBase = 17000;
};

// The application object of one module library: the table of instances indexed by the host's
// document index and the host callback. Each module derives its own (CVyrCmdApp, ...) and names
// the instance record it creates.
class CModuleApp
{
public:
    explicit CModuleApp(ModuleTraits traits = {}) : traits(traits) {}
    virtual ~CModuleApp() = default;
    CModuleApp(const CModuleApp&) = delete;
    CModuleApp& operator=(const CModuleApp&) = delete;

    // Library start-up: an empty table of MAX_INSTANCES slots and the host's ACTIONDLL.
    virtual bool InitInstance();
    // Library shut-down: report windows first, then the instances.
    virtual int ExitInstance();

    // A new record of the module's instance type for that slot, every member at its default.
    virtual std::unique_ptr<CModuleInstance> NewInstance(int32_t index) = 0;

    // The instance in slot index, or null for an empty slot or an index above 1023.
    CModuleInstance* InstanceAt(uint32_t index) const;

    bool CreateInstance(uint32_t index);
    bool DeleteInstance(uint32_t index);
    // The application-level body of an export that creates its instance on demand.
    void CreateAndRunSet(uint32_t index, const std::string& name,
                         const std::function<void(CModuleInstance&)>& body);

    std::vector<std::unique_ptr<CModuleInstance>> instances;
    ActionDllFn actionDll = nullptr;
    ModuleTraits traits;
};

// The module state of the library this framework copy is linked into; made on first use from
// the library's own resources.
plat::ModuleState& ThisModule();

// The application object of this library, or null before start-up and after shut-down.
CModuleApp* ThisApp();

// The library's one application object: constructed when the library loads, started (InitInstance)
// right after, shut down (ExitInstance) when the library unloads. A module defines one, at namespace
// scope: `static LoadedApp<CVyrCmdApp> theApp;`
void StartModuleApp(CModuleApp& app);
void StopModuleApp(CModuleApp& app);

template <class App>
class LoadedApp
{
public:
    LoadedApp() { StartModuleApp(app_); }
    ~LoadedApp() { StopModuleApp(app_); }
    LoadedApp(const LoadedApp&) = delete;
    LoadedApp& operator=(const LoadedApp&) = delete;

    App& Get() { return app_; }

private:
    App app_;
};
