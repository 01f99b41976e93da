#pragma once

#include "plat/Dialog.h"

#include <cstdint>

// What every device's dialog takes from the instance while it runs: the device's measured value
// (VAL) and the host's clock ticks (TIM) for the procedures they step.
class CCalDeviceDialog : public plat::Dialog
{
public:
    using plat::Dialog::Dialog;

    virtual void SetPresentReading(int32_t value) = 0;
    virtual void OnTick() {}
};
