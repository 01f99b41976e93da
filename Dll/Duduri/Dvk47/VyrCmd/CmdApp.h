#pragma once

#include "CmdInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CCmdInstance records.
class CVyrCmdApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CCmdInstance>(index, *this);
    }
};
