#pragma once

// The module's dialogs: the map scale input dialog and the error report.
enum VitControl : int
{
    IDD_MAP_INPUTS = 1012,
    IDC_VERTICAL_INPUT = 1022,
    IDC_HORIZONTAL_INPUT = 1023,
    IDC_VERTICAL_LABEL = 1033,
    IDC_HORIZONTAL_LABEL = 1035,
    IDC_INPUTS_GROUP = 1036,
    IDD_REPORT = 1010,
    IDC_REPORT_GROUP = 1000,
    IDC_REPORT_LIST = 1001,
};
