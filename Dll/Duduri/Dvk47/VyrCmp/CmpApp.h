#pragma once

#include "CmpInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CCmpInstance records.
class CVyrCmpApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CCmpInstance>(index, *this);
    }
};
