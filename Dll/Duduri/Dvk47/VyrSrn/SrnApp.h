#pragma once

#include "SrnInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CSrnInstance records.
class CVyrSrnApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CSrnInstance>(index, *this);
    }
};
