#pragma once

#include "MdsInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CMdsInstance records.
class CVyrMdsApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CMdsInstance>(index, *this);
    }
};
