#pragma once

#include "EtaInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CEtaInstance records.
class CEtaM47App : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CEtaInstance>(index, *this);
    }
};
