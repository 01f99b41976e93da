#pragma once

#include "EmgInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CEmgInstance records.
class CVyrEmgApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CEmgInstance>(index, *this);
    }
};
