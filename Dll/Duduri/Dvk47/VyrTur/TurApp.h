#pragma once

#include "TurInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CTurInstance records.
class CVyrTurApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CTurInstance>(index, *this);
    }
};
