#pragma once

#include "BnkInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CBnkInstance records, made by the open
// export with the machine name alone.
class CQenBnkApp : public CModuleApp
{
public:
    CQenBnkApp() : CModuleApp(ModuleTraits{.asksInstanceLevel = false}) {}

    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CBnkInstance>(index, *this);
    }
};
