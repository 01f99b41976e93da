#pragma once

#include "MrgInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CMrgInstance records.
class CVyrMrgApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CMrgInstance>(index, *this);
    }
};
