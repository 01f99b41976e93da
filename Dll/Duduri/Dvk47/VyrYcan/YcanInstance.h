#pragma once

#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanProfile.h"

// The Y-CAN module's record for one Calibset document: the shared CAN design on the Y-CAN bus
// profile.
class CYcanInstance : public CCanInstance
{
public:
    CYcanInstance(int32_t index, CModuleApp& app);
};

// The bus this module works on.
const CanProfile& YcanProfile();
