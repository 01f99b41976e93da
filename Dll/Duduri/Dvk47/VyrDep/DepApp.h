#pragma once

#include "DepInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CDepInstance records.
class CVyrDepApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CDepInstance>(index, *this);
    }
};
