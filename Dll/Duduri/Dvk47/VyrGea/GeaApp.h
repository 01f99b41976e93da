#pragma once

#include "GeaInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CGeaInstance records.
class CVyrGeaApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CGeaInstance>(index, *this);
    }
};
