#pragma once

#include "RswInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CRswInstance records.
class CVyrRswApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CRswInstance>(index, *this);
    }
};
