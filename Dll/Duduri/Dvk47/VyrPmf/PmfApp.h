#pragma once

#include "PmfInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CPmfInstance records.
class CVyrPmfApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CPmfInstance>(index, *this);
    }
};
