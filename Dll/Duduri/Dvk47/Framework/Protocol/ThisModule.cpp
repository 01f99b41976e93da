// The one place that names the library's own resources: only a module library (which defines
// PlatResources) links it.

#include "Framework/Protocol/ModuleApp.h"

#include "plat/ModuleState.h"
#include "plat/Resources.h"

plat::ModuleState& ThisModule()
{
    static plat::ModuleState state(PlatResources(), reinterpret_cast<const void*>(&ThisModule));
    return state;
}

CModuleApp* ThisApp()
{
    return static_cast<CModuleApp*>(ThisModule().Application());
}

void StartModuleApp(CModuleApp& app)
{
    plat::ModuleState& state = ThisModule();
    state.SetApplication(&app);
    plat::ModuleScope scope(state);
    app.InitInstance();
}

void StopModuleApp(CModuleApp& app)
{
    plat::ModuleState& state = ThisModule();
    {
        plat::ModuleScope scope(state);
        app.ExitInstance();
    }
    state.SetApplication(nullptr);
}
