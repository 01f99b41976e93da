#pragma once

#include "YcanInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CYcanInstance records.
class CVyrYcanApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CYcanInstance>(index, *this);
    }
};
