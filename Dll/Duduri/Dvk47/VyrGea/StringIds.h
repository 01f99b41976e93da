#pragma once

// The gearbox module's own texts; the host link and protocol texts are the framework's.
enum GeaString : unsigned
{
    IDS_MAJOR_ERROR = 17014,
    IDS_NO_DATA = 17200,
    IDS_REPORT_CAPTION = 17300,
    IDS_SETTING_CAPTION = 17400,
    IDS_FORMAT_UNKNOWN = 17401,
    IDS_NOT_RECEIVED = 17402,
    IDS_GEAR = 17410,
    IDS_REVERSE = 17420,
    IDS_NEUTRAL = 17421,
    IDS_LAYOUT_UNKNOWN = 18000,
    IDS_NO_GEAR = 18001,
    IDS_TOO_MANY_GEARS = 18002,
    IDS_SHIFT_VALUES = 18003,
    IDS_SWITCH_UNKNOWN = 18010,
    IDS_SWITCH_MISSING = 18011,
    IDS_NO_SWITCH_TYPE = 18012,
    IDS_TWO_SWITCH_TYPES = 18013,
    IDS_SWITCH_INVALID = 18014,
    IDS_INTERVENTION_UNKNOWN = 18015,
    IDS_GEAR_NAMES = 18020,
    IDS_GEAR_POSITIONS = 18021,
    // 18022 to 18026: the scale inputs of the upshift time, advance modification, advance slope,
    // downshift time and throttle modification maps.
    IDS_UPSHIFT_TIME_INPUTS = 18022,
    IDS_ADVANCE_MOD_INPUTS = 18023,
    IDS_ADVANCE_SLOPE_INPUTS = 18024,
    IDS_DOWNSHIFT_TIME_INPUTS = 18025,
    IDS_THROTTLE_MOD_INPUTS = 18026,
};
