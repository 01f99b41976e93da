#pragma once

#include <cstdint>

namespace etam47
{

// String-table ids of the module's own texts.
enum StringId : uint32_t
{
    IDS_ACTION_RUNNING = 17010,
    IDS_CONFIGURATION_TITLE = 17100,

    // Rows of the machine configuration display.
    IDS_CYLINDERS = 17200,
    IDS_ONE_BANK = 17201,
    IDS_TWO_BANKS = 17202,

    IDS_TUNING_TITLE = 18200,
    IDS_COLUMN_NAME = 18210,
    IDS_COLUMN_TYPE = 18211,
    IDS_COLUMN_COMMENT = 18212,
    IDS_KIND_MAP = 18220,
    IDS_KIND_VARIABLE = 18221,
};

// Dialog templates and their controls.
enum DialogId : int
{
    IDD_CONFIGURATION = 1010,
    IDD_TUNING_LIST = 1011,
    IDC_CONFIGURATION_GROUP = 1073,
    IDC_CONFIGURATION_LIST = 1074,
    IDC_TUNING_GROUP = 1075,
    IDC_TUNING_LIST = 1076,
};

} // namespace etam47
