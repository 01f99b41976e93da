#pragma once

#include "VitInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CVitInstance records.
class CVyrVitApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CVitInstance>(index, *this);
    }
};
