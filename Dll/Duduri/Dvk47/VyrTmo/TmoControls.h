#pragma once

// The module's dialogs: the command test and the error report.
enum TmoControl : int
{
    IDD_REPORT = 1009,
    IDC_REPORT_GROUP = 1014,
    IDC_REPORT_LIST = 1015,
    IDD_TEST = 1010,
    IDC_TEST_GROUP = 1020,
    IDC_FIRST_INJECTION = 1021, // channels A to H
    IDC_FIRST_IGNITION = 1029,
    IDC_LAST_CHANNEL = 1036,
    IDC_SELECTION_GROUP = 1037,
    IDC_RUN_STOP = 1038,
    IDC_NOTE_GROUP = 1039,
    IDC_NOTE = 1040,
    IDC_PICTURE = 1041,
    IDC_WARNING = 1042,
    IDC_WAITING = 1043,
};

inline constexpr int CHANNELS = 8;
