#pragma once

#include "Framework/Protocol/ModuleApp.h"

class CFixApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override;
};
