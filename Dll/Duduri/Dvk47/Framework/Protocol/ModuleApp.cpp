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

} // namespace

bool CModuleApp::InitInstance()
{
    instances.clear();
    instances.resize(MAX_INSTANCES);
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
