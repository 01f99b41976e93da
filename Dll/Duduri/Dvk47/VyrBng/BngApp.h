#pragma once

#include "BngInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CBngInstance records.
class CVyrBngApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CBngInstance>(index, *this);
    }
};
