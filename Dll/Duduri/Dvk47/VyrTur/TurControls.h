#pragma once

// The turbo packs module's dialogs: the map scale inputs (1012) and the error report (1010).
enum TurControl : int
{
    IDD_MAP_INPUTS = 1012,
    IDC_MAP_VERTICAL = 1022,
    IDC_MAP_HORIZONTAL = 1023,
    IDC_MAP_VERTICAL_LABEL = 1033,
    IDC_MAP_HORIZONTAL_LABEL = 1035,
    IDC_MAP_GROUP = 1036,
    IDD_REPORT = 1010,
    IDC_REPORT_NOTE = 1000,
    IDC_REPORT_LIST = 1001,
};
