#pragma once

#include "Framework/Can/CanInstance.h"

// The auxiliary CAN module's record for one Calibset document: the shared CAN design on the
// X-CAN bus profile.
class CXcanInstance : public CCanInstance
{
public:
    CXcanInstance(int32_t index, CModuleApp& app);
};
