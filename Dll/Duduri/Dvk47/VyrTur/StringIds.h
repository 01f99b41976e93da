#pragma once

// The turbo packs module's own texts; the host link and protocol texts are the framework's.
enum TurString : unsigned
{
    IDS_MAJOR_ERROR = 17014,
    IDS_FORMAT_UNKNOWN = 17015,
    IDS_NOT_RECEIVED = 17017,
    IDS_REPORT_CAPTION = 17100,
    IDS_PACK_CAPTION = 17200,
    IDS_NO_DATA = 17700,
    IDS_LAYOUT_UNKNOWN = 18000,
    IDS_DIRECTORY_WRONG = 18001,
    // 18002 to 18011: the ten inputs, in table order.
    IDS_INPUT_UNKNOWN = 18002,
};
