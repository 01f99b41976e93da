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
//
// The steps of a slot. Every action export of a slot is a step; steps of one slot nest when the
// host calls an export while another of the same slot is underway (from the message loop of a
// message box, dialog, help popup or menu the first one opened, or from inside a request).
// Steps recorded by a nested step run, in the order they were recorded, once the outermost step
// of the slot returns. A close recorded that way mutes the slot until then: the steps underway
// make no further request of the host (but the end of their action and a save refusal) and show
// nothing, so what they still do reaches neither the host nor the user. An instance deleted while
// a step of its slot is underway is freed only when the outermost step returns.
class CModuleApp
{
public:
    explicit CModuleApp(ModuleTraits traits = {}) : traits(traits) {}
    virtual ~CModuleApp() = default;
    CModuleApp(const CModuleApp&) = delete;
    CModuleApp& operator=(const CModuleApp&) = delete;

    // Library start-up: an empty table of MAX_INSTANCES instances and the host's ACTIONDLL.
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

    // A step of slot index begins or ends (the export shape calls them); the end of the outermost
    // step runs the steps recorded meanwhile and frees what was deleted under it.
    void EnterStep(uint32_t index);
    void LeaveStep(uint32_t index);
    // Another step of the slot is underway below the running one.
    bool Reentered(uint32_t index) const;
    // Runs step once the outermost step of the slot has returned.
    void RecordStep(uint32_t index, std::function<void()> step);
    // A close was recorded: the slot's steps underway are muted until the outermost returns.
    void MuteSlot(uint32_t index);
    bool Muted(uint32_t index) const;

    std::vector<std::unique_ptr<CModuleInstance>> instances;
    ActionDllFn actionDll = nullptr;
    ModuleTraits traits;

private:
    struct Slot
    {
        uint32_t depth = 0;
        bool muted = false;
        std::vector<std::function<void()>> recorded;
        std::vector<std::unique_ptr<CModuleInstance>> deleted;
    };
    Slot* SlotAt(uint32_t index);
    const Slot* SlotAt(uint32_t index) const;

    // Made at a slot's first step, and kept: a host uses a few of the 1024 slots, and the
    // library loads without building them all. A slot does not move, so a step may hold it while
    // the steps it runs make others.
    std::vector<std::unique_ptr<Slot>> slots_;
};

// One step of a slot for the length of a scope.
class StepScope
{
public:
    StepScope(CModuleApp& app, uint32_t index) : app_(app), index_(index) { app_.EnterStep(index_); }
    ~StepScope() { app_.LeaveStep(index_); }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    CModuleApp& app_;
    uint32_t index_;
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
