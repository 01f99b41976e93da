#pragma once

#include "LimInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CLimInstance records.
class CVyrLimApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CLimInstance>(index, *this);
    }
};
