#pragma once

// The module's dialogs: the map scale input dialog (its horizontal combo alone used) and the
// error report.
enum PmfControl : int
{
    IDD_MAP_INPUTS = 1010,
    IDC_MAP_HORIZONTAL = 1067,
    IDC_MAP_HORIZONTAL_LABEL = 1068,
    IDC_MAP_VERTICAL = 1071,
    IDC_MAP_GROUP = 1073,
    IDC_MAP_VERTICAL_LABEL = 1075,
    IDD_REPORT = 1009,
    IDC_REPORT_NOTE = 1014,
    IDC_REPORT_LIST = 1015,
};
