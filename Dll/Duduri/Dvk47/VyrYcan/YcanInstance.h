#pragma once

#include "Framework/Can/CanInstance.h"

// The Y-CAN module's record for one Calibset document: the shared CAN design on the Y-CAN bus
// profile.
class CYcanInstance : public CCanInstance
{
public:
    CYcanInstance(int32_t index, CModuleApp& app);
};
