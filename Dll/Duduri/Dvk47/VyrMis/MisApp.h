#pragma once

#include "MisInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CMisInstance records, made by the begin
// exports with the machine name only.
class CVyrMisApp : public CModuleApp
{
public:
    CVyrMisApp() : CModuleApp(ModuleTraits{.asksInstanceLevel = false}) {}

    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CMisInstance>(index, *this);
    }
};
