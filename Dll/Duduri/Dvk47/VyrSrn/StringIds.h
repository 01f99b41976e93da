#pragma once

// The RPM sensor module's own texts; the host link and protocol texts are the framework's.
enum SrnString : unsigned
{
    IDS_MAJOR_ERROR = 17014,
    IDS_FORMAT_UNKNOWN = 17015,
    // 17200: the RPM sensor; 17201 to 17204: the camshafts, by camshaft code.
    IDS_TYPE_TITLE = 17200,
    // 17300: the RPM sensor; 17301 to 17304: the camshafts, by camshaft code.
    IDS_TUNING_TITLE = 17300,
    IDS_REPORT_CAPTION = 17400,
    IDS_TABLE_UNKNOWN = 18000,
    IDS_NO_CONFIGURATION = 18001,
    IDS_MANY_CONFIGURATIONS = 18002,
    IDS_CONFIGURATION_NOT_KNOWN = 18003,
    IDS_HELP_TYPE = 20000,
    IDS_HELP_ADVANCE = 20010,
    IDS_HELP_TDC = 20011,
    IDS_HELP_CAMSHAFT = 20012,
    IDS_TYPE_WARNING = 20100,
    IDS_TYPE_TDC_CONSEQUENCE = 20101,
    IDS_TYPE_CONSEQUENCE = 20102,
};
