#pragma once

#include <cstdint>

// String-table ids of the module's own texts.
enum PmfString : uint32_t
{
    IDS_TABLE_FORMAT_UNKNOWN = 18000,
    IDS_TABLE_STRUCTURE = 18003,
    IDS_DIFFERENTIAL_INPUT_UNKNOWN = 18004,
    IDS_INTEGRAL_INPUT_UNKNOWN = 18005,

    // The import guard's messages: maps changed (kept, refused), inputs changed (kept, refused);
    // each as a list of both maps (opening and closing text) or for one map.
    IDS_MAPS_KEPT = 17400,
    IDS_MAPS_KEPT_END = 17401,
    IDS_DIFFERENTIAL_MAP_KEPT = 17402,
    IDS_INTEGRAL_MAP_KEPT = 17403,
    IDS_INPUTS_KEPT = 17410,
    IDS_INPUTS_KEPT_END = 17411,
    IDS_DIFFERENTIAL_INPUT_KEPT = 17412,
    IDS_INTEGRAL_INPUT_KEPT = 17413,
    IDS_MAPS_REFUSED = 17420,
    IDS_MAPS_REFUSED_END = 17421,
    IDS_DIFFERENTIAL_MAP_REFUSED = 17422,
    IDS_INTEGRAL_MAP_REFUSED = 17423,
    IDS_INPUTS_REFUSED = 17430,
    IDS_INPUTS_REFUSED_END = 17431,
    IDS_DIFFERENTIAL_INPUT_REFUSED = 17432,
    IDS_INTEGRAL_INPUT_REFUSED = 17433,
    IDS_LIST_DIFFERENTIAL = 17440,
    IDS_LIST_INTEGRAL = 17441,
};
