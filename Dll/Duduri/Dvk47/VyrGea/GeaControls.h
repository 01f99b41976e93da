#pragma once

// The gearbox module's dialogs: the error report (1009), the map scale inputs (1010) and the
// setting dialog (1015).
enum GeaControl : int
{
    IDD_REPORT = 1009,
    IDC_REPORT_NOTE = 1014,
    IDC_REPORT_LIST = 1001,

    IDD_MAP_INPUTS = 1010,
    IDC_MAP_GROUP = 1067,
    IDC_MAP_VERTICAL = 1068,
    IDC_MAP_VERTICAL_LABEL = 1069,
    IDC_MAP_HORIZONTAL = 1070,
    IDC_MAP_HORIZONTAL_LABEL = 1072,

    IDD_SETTING = 1015,
    IDC_SETTING_GROUP = 1071,
    IDC_SHEET_PLACE = 1073,
};
