#pragma once

// Dialog templates and control ids of the module.
enum EmgDialog : unsigned
{
    IDD_REPORT = 1013,
    IDD_MAP_SCALES = 1015,
};

enum EmgControl : int
{
    IDC_REPORT_NOTE = 1110,
    IDC_REPORT_LIST = 1111,
    IDC_MAP_GROUP = 1176,
    IDC_MAP_VERTICAL_LABEL = 1177,
    IDC_MAP_VERTICAL = 1178,
    IDC_MAP_HORIZONTAL_LABEL = 1179,
    IDC_MAP_HORIZONTAL = 1180,
};
