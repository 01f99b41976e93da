#pragma once

#include "TmoInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CTmoInstance records.
class CVyrTmoApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CTmoInstance>(index, *this);
    }
};
