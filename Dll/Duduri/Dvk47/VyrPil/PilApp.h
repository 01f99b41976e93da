#pragma once

#include "PilInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CPilInstance records.
class CVyrPilApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CPilInstance>(index, *this);
    }
};
