#include "Framework/Protocol/ModuleApp.h"

#include "Framework/Host/HostCall.h"
#include "Framework/Host/InstanceRequests.h"

#include <dlfcn.h>

namespace
{

ActionDllFn FindActionDll()
{
    void* self = dlopen(nullptr, RTLD_NOW);
    if (!self)
        return nullptr;
    void* symbol = dlsym(self, "ACTIONDLL");
    dlclose(self);
    return reinterpret_cast<ActionDllFn>(symbol);
}

// One more step underway for as long as it lives.
struct DepthGuard
{
    explicit DepthGuard(uint32_t& depth) : depth(depth) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    uint32_t& depth;
};

} // namespace

bool CModuleApp::InitInstance()
{
    instances.clear();
    instances.resize(MAX_INSTANCES);
    slots_.clear();
    slots_.resize(MAX_INSTANCES);
    actionDll = FindActionDll();
    return true;
}

int CModuleApp::ExitInstance()
{
    for (std::unique_ptr<CModuleInstance>& inst : instances)
    {
        if (inst)
            inst->DestroyReports();
        inst.reset();
    }
    return 0;
}

CModuleInstance* CModuleApp::InstanceAt(uint32_t index) const
{
    if (index >= instances.size())
        return nullptr;
    return instances[index].get();
}

bool CModuleApp::CreateInstance(uint32_t index)
{
    if (index >= MAX_INSTANCES || index >= instances.size() || instances[index])
        return false;
    instances[index] = NewInstance(static_cast<int32_t>(index));
    CModuleInstance& inst = *instances[index];
    if (traits.asksInstanceLevel)
        GetInstanceLevel(inst);
    const bool named = ReadMachineName(inst);
    return named && (!traits.asksInstanceLevel || inst.instanceLevel > 2);
}

bool CModuleApp::DeleteInstance(uint32_t index)
{
    if (!InstanceAt(index))
        return false;
    Slot* slot = SlotAt(index);
    if (slot && slot->depth > 0)
        slot->deleted.push_back(std::move(instances[index]));
    instances[index].reset();
    return true;
}

void CModuleApp::CreateAndRunSet(uint32_t index, const std::string& name,
                                 const std::function<void(CModuleInstance&)>& body)
{
    if (CModuleInstance* inst = InstanceAt(index))
    {
        body(*inst);
        return;
    }
    if (CreateInstance(index))
    {
        body(*instances[index]);
        return;
    }
    DeleteInstance(index);
    HostBuffer buffer;
    CallHost(this, static_cast<int32_t>(index), ACT_END_ACTION, name, buffer);
    FreeData(buffer);
}

void CModuleApp::EnterStep(uint32_t index)
{
    if (Slot* slot = SlotAt(index))
        ++slot->depth;
}

void CModuleApp::LeaveStep(uint32_t index)
{
    Slot* slot = SlotAt(index);
    if (!slot || --slot->depth > 0)
        return;
    // Nothing is suspended any more: what was recorded runs now, each as an outermost step, and
    // what those record joins the queue.
    slot->muted = false;
    while (!slot->recorded.empty())
    {
        std::vector<std::function<void()>> steps;
        steps.swap(slot->recorded);
        for (std::function<void()>& step : steps)
        {
            {
                const DepthGuard guard(slot->depth);
                step();
            }
            slot->muted = false;
        }
    }
    slot->deleted.clear();
}

bool CModuleApp::Reentered(uint32_t index) const
{
    const Slot* slot = SlotAt(index);
    return slot && slot->depth > 1;
}

void CModuleApp::RecordStep(uint32_t index, std::function<void()> step)
{
    if (Slot* slot = SlotAt(index))
        slot->recorded.push_back(std::move(step));
}

void CModuleApp::MuteSlot(uint32_t index)
{
    if (Slot* slot = SlotAt(index))
        slot->muted = true;
}

bool CModuleApp::Muted(uint32_t index) const
{
    const Slot* slot = SlotAt(index);
    return slot && slot->muted;
}

CModuleApp::Slot* CModuleApp::SlotAt(uint32_t index)
{
    if (index >= slots_.size())
        return nullptr;
    if (!slots_[index])
        slots_[index] = std::make_unique<Slot>();
    return slots_[index].get();
}

const CModuleApp::Slot* CModuleApp::SlotAt(uint32_t index) const
{
    return index < slots_.size() ? slots_[index].get() : nullptr;
}
