#pragma once

// Dialog templates and control ids of the module.
enum EmgDialog : unsigned
{
    IDD_REPORT = 1013,
};

enum EmgControl : int
{
    IDC_REPORT_NOTE = 1110,
    IDC_REPORT_LIST = 1111,
};
