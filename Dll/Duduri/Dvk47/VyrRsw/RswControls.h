#pragma once

// The module's dialogs: the race switch setting and the error report.
enum RswControl : int
{
    IDD_SWITCH = 1015,
    IDC_SWITCH_GROUP = 1074,
    IDC_ON_GROUP = 1101,
    IDC_ON_TRACKBAR = 1102,
    IDC_ON_SPIN = 1103,
    IDC_ON_VALUE = 1104,
    IDC_ON_LABEL = 1105,
    IDC_OFF_GROUP = 1106,
    IDC_OFF_TRACKBAR = 1107,
    IDC_OFF_SPIN = 1108,
    IDC_OFF_VALUE = 1109,
    IDC_OFF_LABEL = 1110,
    IDC_NOTE_GROUP = 1125,
    IDC_NOTE = 1126,
    IDD_REPORT = 1009,
    IDC_REPORT_GROUP = 1000,
    IDC_REPORT_LIST = 1001,
};
