#pragma once

#include <cstdint>

namespace vyrmis
{

// String-table ids of the module's own texts.
enum StringId : uint32_t
{
    IDS_COIL_TITLE = 17300,
    IDS_TIMES_DECREASING = 17301,
    IDS_MAP_FORMAT = 17310,
    IDS_ENGINE_FORMAT = 17311,
    IDS_NOT_RECEIVED = 17312,
    IDS_CUTOFF_TITLE = 17400,
    // The cutoff types 0 to 3, in this order.
    IDS_CUTOFF_NONE = 17410,
    IDS_CUTOFF_INJECTION = 17411,
    IDS_CUTOFF_IGNITION = 17412,
    IDS_CUTOFF_BOTH = 17413,
    IDS_HELP_IGNITION = 20000,
    IDS_HELP_TIMES = 20001,
    IDS_CUTOFF_NOTE = 20100,
};

} // namespace vyrmis
