#pragma once

#include <cstdint>

namespace vyrsen
{

// String-table ids of the module's own texts.
enum StringId : uint32_t
{
    IDS_MAJOR_ERROR = 17014,
    IDS_NOT_RECEIVED = 17016,
    IDS_FORMAT_UNKNOWN = 17017,
    // Refusals of the speed-inversion action.
    IDS_CONFIGURATION_IN_ERROR = 17018,
    IDS_NO_SPEED_INVERSION = 17019,

    // The words of ON/OFF display texts, eight columns each.
    IDS_DISPLAY_ON = 17100,
    IDS_DISPLAY_OFF = 17101,
    IDS_DISPLAY_STABLE = 17102,
    IDS_DISPLAY_UNKNOWN = 17103,
    IDS_DISPLAY_TO_ON = 17104,
    IDS_DISPLAY_TO_OFF = 17105,

    // A variable choice left empty.
    IDS_NO_DATA = 17200,

    // Words of a speed channel's comment.
    IDS_INDUCTIVE = 17300,
    IDS_HALL = 17301,
    IDS_TOOTH = 17302,
    IDS_TEETH = 17303,
    IDS_DISPLAY_NOT_USED = 17400,

    // Faults of a conversion map and of an average configuration.
    IDS_MAP_FORMAT_UNKNOWN = 18000,
    IDS_MAP_LINES_NO_STRATEGY = 18001,
    IDS_MAP_LINES_NO_INVERSION = 18002,
    IDS_MAP_LINES_INVERSION_UNDEFINED = 18003,
    IDS_MAP_ONE_LINE_INVERSION = 18004,
    IDS_MAP_NOT_ON_OFF = 18005,
    IDS_AVERAGE_STRUCTURE = 18007,
    IDS_AVERAGE_SCALE_UNKNOWN = 18008,

    // The inputs table's structure, then the faults of one measurement.
    IDS_INPUTS_UNKNOWN = 18010,
    IDS_CHANNEL_UNKNOWN = 18020,
    IDS_SENSOR_TYPE = 18021,
    IDS_COMMUNICATION_MISSING = 18022,
    IDS_COMMUNICATION_CATEGORY = 18023,
    IDS_CALCULATION_MISSING = 18024,
    IDS_CALCULATION_CATEGORY = 18025,
    IDS_KIND_NOT_ALLOWED = 18026,
    IDS_COMMUNICATION_USED = 18027,
    IDS_CHANNEL_USED = 18028,
    IDS_SPEED_CHANNEL_USED = 18029,
    IDS_TEETH_COUNT = 18030,
    IDS_INVERSION_VARIABLE = 18031,
    IDS_REPLACEMENT_VARIABLE = 18032,
    IDS_ACTIVATION_VARIABLE = 18033,
    IDS_REPLACEMENT_NOT_ALLOWED = 18034,
    IDS_REPLACEMENT_USED = 18035,
    IDS_MAIN_NOT_AUTOMATIC = 18036,
    IDS_MAIN_AUTOMATIC = 18037,
    IDS_BANK_ORDER = 18038,

    // Report captions.
    IDS_CONVERSION_REPORT = 18100,
    IDS_CONFIG_REPORT = 18101,
    IDS_AVERAGE_REPORT = 18102,

    // The inputs configuration dialog's caption.
    IDS_INPUTS_CONFIGURATION = 18300,

    // Channel-use texts of a measurement's description.
    IDS_CONFIGURATION_ERROR = 18400,
    IDS_FROM_NETWORK_SENSOR = 18401,
    IDS_FROM_CALCULATION = 18402,

    // The first of the error-state names, one per value (ERROR_STATE_COUNT each).
    IDS_SPEED_ERROR_STATES = 21000,
    IDS_SENSOR_ERROR_STATES = 21100,
};

// The values of a measurement's error state.
inline constexpr uint32_t ERROR_STATE_COUNT = 16;

} // namespace vyrsen
