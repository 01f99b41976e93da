#include "calibsets/Calibsets.h"

namespace bench
{

std::string BuildVyrDisp(host::Calibset& set, int)
{
    set.Add(host::Object::Of("ENGINE_RPMMES_0", 1, 6000));
    set.Add(host::Object::Of("ANG_DWELL_0", 2, 0x1000));
    set.Add(host::Object::Of("TIM_DWELL_0", 3, 0));
    return "TIM_DWELL_0";
}

} // namespace bench
