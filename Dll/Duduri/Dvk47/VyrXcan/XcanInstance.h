#pragma once

#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanProfile.h"

// The auxiliary CAN module's record for one Calibset document: the shared CAN design on the
// X-CAN bus profile.
class CXcanInstance : public CCanInstance
{
public:
    CXcanInstance(int32_t index, CModuleApp& app);
};

// The bus this module works on.
const CanProfile& XcanProfile();
