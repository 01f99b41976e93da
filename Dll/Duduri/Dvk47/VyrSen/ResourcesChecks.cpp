#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrsen
{

// The faults the checks report.
void AddCheckTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {IDS_MAP_FORMAT_UNKNOWN, L"Conversion map format unknown : You have to reload this map"},
            {IDS_MAP_LINES_NO_STRATEGY,
             L"Map with more than one line : Error strategies are not allowed directly "
             L"on this map, you have to define them in the input configuration"},
            {IDS_MAP_LINES_NO_INVERSION, L"Map with more than one line : Speed inversion strategies are not "
                                         L"allowed on this configuration"},
            {IDS_MAP_LINES_INVERSION_UNDEFINED,
             L"Map with more than one line : Speed inversion variable not defined"},
            {IDS_MAP_ONE_LINE_INVERSION,
             L"Map with only one line : defined speed invertion variable can not operate"},
            {IDS_MAP_NOT_ON_OFF,
             L"Map datas are not only ON-OFF : on this hyteresis map, all the non zero values "
             L"are considered as ON and zero values as OFF"},
            {IDS_AVERAGE_STRUCTURE,
             L"Unknown average configuration structure : you have to configure the average "
             L"map vertical scale variable"},
            {IDS_AVERAGE_SCALE_UNKNOWN,
             L"Unknown average map vertical scale variable : you have to configure the "
             L"average map vertical scale variable"},
            {IDS_INPUTS_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
                                 L"Unknown inputs configuration"},
            {IDS_CHANNEL_UNKNOWN, L"Unknown measurement channel"},
            {IDS_SENSOR_TYPE, L"Channel configuration type not declared or not allowed (Inductive - Hall)"},
            {IDS_COMMUNICATION_MISSING,
             L"Communication variable does not exist (with measurement on transmission)"},
            {IDS_COMMUNICATION_CATEGORY,
             L"Communication variable does not fit with selected transmission channel"},
            {IDS_CALCULATION_MISSING,
             L"Calculation variable does not exist (with measurement on calculation)"},
            {IDS_CALCULATION_CATEGORY, L"Calculation variable does not fit with calculation measurement"},
            {IDS_KIND_NOT_ALLOWED, L"Input channel type not allowed by the measurement type"},
            {IDS_COMMUNICATION_USED, L"Communication variable already used"},
            {IDS_CHANNEL_USED, L"Measurement channel already used"},
            {IDS_SPEED_CHANNEL_USED, L"Speed channel already used"},
            {IDS_TEETH_COUNT, L"Incorrect number of teeth on target wheel"},
            {IDS_INVERSION_VARIABLE, L"Speed inversion variable not correct"},
            {IDS_REPLACEMENT_VARIABLE, L"Error replacement variable not correct"},
            {IDS_ACTIVATION_VARIABLE, L"Error activation variable not correct"},
            {IDS_REPLACEMENT_NOT_ALLOWED, L"Requested error replacement is not allowed"},
            {IDS_REPLACEMENT_USED, L"Error replacement variable already used"},
            {IDS_MAIN_NOT_AUTOMATIC, L"Must not be activated when its main measure is not in automatic mode"},
            {IDS_MAIN_AUTOMATIC, L"Must be activated when its main measure is in automatic mode"},
            {IDS_BANK_ORDER, L"Cylinders bank 2 measurement activated without bank 1 measurement"},
        });
}

} // namespace vyrsen
