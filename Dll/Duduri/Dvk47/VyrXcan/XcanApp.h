#pragma once

#include "XcanInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CXcanInstance records.
class CVyrXcanApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CXcanInstance>(index, *this);
    }
};
