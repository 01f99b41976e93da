#pragma once

#include "PilCopyBuffer.h"
#include "PilInstance.h"

#include "Framework/Protocol/ModuleApp.h"

// The library's application object: its instances are CPilInstance records, which share the one
// copy buffer, so that a module copied in one Calibset pastes into another. It lives as long as
// the library is loaded.
class CVyrPilApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CPilInstance>(index, *this, copyBuffer);
    }

    CPilCopyBuffer copyBuffer;
};
