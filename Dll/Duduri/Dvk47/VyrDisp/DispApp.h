#pragma once

#include "DispInstance.h"

#include "Framework/Protocol/DisplayModule.h"

// The library's application object: its instances are CDispInstance records, created with the
// machine name only.
class CVyrDispApp : public CModuleApp
{
public:
    CVyrDispApp() : CModuleApp(DISPLAY_MODULE_TRAITS) {}

    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CDispInstance>(index, *this);
    }
};
