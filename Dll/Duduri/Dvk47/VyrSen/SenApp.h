#pragma once

#include "SenInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CSenInstance records.
class CVyrSenApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CSenInstance>(index, *this);
    }
};
