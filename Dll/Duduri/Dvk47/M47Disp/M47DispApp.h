#pragma once

#include "M47DispInstance.h"

#include "Framework/Protocol/DisplayModule.h"

// The library's application object: its instances are CM47DispInstance records, created with the
// machine name only.
class CM47DispApp : public CModuleApp
{
public:
    CM47DispApp() : CModuleApp(DISPLAY_MODULE_TRAITS) {}

    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CM47DispInstance>(index, *this);
    }
};
