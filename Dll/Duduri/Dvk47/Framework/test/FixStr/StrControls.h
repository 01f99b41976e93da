#pragma once

// The strategy test module's dialogs: the edit form (template 1012) and the map form (1010), as a
// bang-bang and a limiter module have them.
enum StrControl : int
{
    IDD_EDIT_INPUTS = 1012,
    IDC_EDIT_VERTICAL = 1022,
    IDC_EDIT_HORIZONTAL = 1023,
    IDC_EDIT_VERTICAL_LABEL = 1033,
    IDC_EDIT_HORIZONTAL_LABEL = 1035,
    IDC_EDIT_GROUP = 1074,
    IDD_MAP_INPUTS = 1010,
    IDC_MAP_VERTICAL = 1071,
    IDC_MAP_HORIZONTAL = 1067,
    IDC_MAP_VERTICAL_LABEL = 1075,
    IDC_MAP_HORIZONTAL_LABEL = 1068,
    IDC_MAP_GROUP = 1073,
    IDD_REPORT = 1009,
    IDC_REPORT_GROUP = 1000,
    IDC_REPORT_LIST = 1015,
    IDS_NO_DATA = 17700,
};
