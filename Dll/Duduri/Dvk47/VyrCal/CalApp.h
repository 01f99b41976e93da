#pragma once

#include "CalInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CCalInstance records.
class CVyrCalApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CCalInstance>(index, *this);
    }
};
