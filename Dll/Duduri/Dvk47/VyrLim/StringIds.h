#pragma once

// The limiter module's own texts; the host link and protocol texts are the framework's.
enum LimString : unsigned
{
    IDS_MAJOR_ERROR = 17014,
    IDS_FORMAT_UNKNOWN = 17015,
    IDS_REPORT_CAPTION = 17300,
    IDS_LIMITER_CAPTION = 17400,
    IDS_INJECTION = 17410,
    IDS_IGNITION = 17411,
    IDS_INJECTION_IGNITION = 17412,
    IDS_LAYOUT_UNKNOWN = 18000,
    IDS_TARGET_WRONG = 18001,
    IDS_DIRECTORY_WRONG = 18003,
    IDS_TARGET_NOT_ALLOWED = 18004,
    // 18005 to 18011: the seven scale inputs, in table order.
    IDS_INPUT_UNKNOWN = 18005,
    IDS_NO_DATA = 18200,
    IDS_LIMITER_NOTE = 19000,
    IDS_HELP_TARGET = 20000,
    IDS_HELP_LIMITS = 20001,
    IDS_HELP_LEAVE = 20002,
    IDS_HELP_ENTER_BACK = 20003,
    IDS_HELP_HYSTERESIS = 20004,
};
