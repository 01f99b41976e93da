#pragma once

#include <cstdint>

// String-table ids of the module's own texts.
enum RswString : uint32_t
{
    IDS_MAJOR_ERROR = 17014,
    IDS_REPORT_TITLE = 17300,
    IDS_EDIT_CAPTION = 17400,
    IDS_ON_GROUP = 17401,
    IDS_OFF_GROUP = 17402,
    IDS_NOT_RECEIVED = 17500,
    IDS_TABLE_FORMAT_UNKNOWN = 18000,
    IDS_LEVEL_OUT_OF_RANGE = 18001,
    IDS_HELP_ON = 19000,
    IDS_HELP_OFF = 19001,
    IDS_NOTE = 20000,
};
