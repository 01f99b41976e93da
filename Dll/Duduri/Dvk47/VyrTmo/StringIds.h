#pragma once

#include <cstdint>

// String-table ids of the module's own texts.
enum TmoString : uint32_t
{
    IDS_TEST_CAPTION = 17400,
    IDS_RUN_INJECTION = 17500, // + channel, A to H
    IDS_RUN_IGNITION = 17510,
    IDS_STOP_INJECTION = 17520,
    IDS_STOP_IGNITION = 17530,
    IDS_TABLE_FORMAT_UNKNOWN = 18000,
    IDS_TABLE_ERROR = 18001,
    IDS_TABLE_TYPE_UNKNOWN = 18003,
    IDS_EXIT_WHILE_WAITING = 18103,
    IDS_USE_NOTE = 19000,
    IDS_WARNING = 19001,
};
