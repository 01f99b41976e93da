#pragma once

#include <cstdint>

// String-table ids of the module's own texts.
enum MrgString : uint32_t
{
    IDS_MAJOR_ERROR = 17014,
    IDS_FORMAT_UNKNOWN = 17015,
    IDS_REPORT_TITLE = 17300,
    IDS_NO_DATA = 17700,
    IDS_TABLE_FORMAT_UNKNOWN = 18000,
    IDS_VERTICAL_INPUT_UNKNOWN = 18001,
    IDS_TABLE_STRUCTURE = 18002,
};
