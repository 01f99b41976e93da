#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrsen
{

// Messages, report captions and the words of the descriptions.
void AddMessageTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {IDS_MAJOR_ERROR,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
             L"Homogeneity control of measurement inputs management aborted\nContact Orvane"},
            {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the "
                               L"machine\n\nThe setting cannot yet be done"},
            {IDS_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
                                 L"Inputs configuration table format unknown\nAction canceled"},
            {IDS_CONFIGURATION_IN_ERROR, L"Inputs configuration cannot be used by the ECU\n"
                                         L"Please first correct the remaining errors"},
            {IDS_NO_SPEED_INVERSION, L"The requested configuration of this measurement input does "
                                     L"not allow to use a speed inversion variable"},
            {IDS_NO_DATA, L"NO DATA"},
            {IDS_INPUTS_CONFIGURATION, L"Inputs configuration"},
            {IDS_DISPLAY_ON, L"      ON"},
            {IDS_DISPLAY_OFF, L"     OFF"},
            {IDS_DISPLAY_STABLE, L"->STABLE"},
            {IDS_DISPLAY_UNKNOWN, L" UNKNOWN"},
            {IDS_DISPLAY_TO_ON, L"    ->ON"},
            {IDS_DISPLAY_TO_OFF, L"   ->OFF"},
            {IDS_DISPLAY_NOT_USED, L"NOT USED"},
            {IDS_INDUCTIVE, L"inductive"},
            {IDS_HALL, L"Hall"},
            {IDS_TOOTH, L"tooth"},
            {IDS_TEETH, L"teeth"},
            {IDS_CONVERSION_REPORT, L"Sensors maps conversion errors"},
            {IDS_CONFIG_REPORT, L"Inputs configuration errors"},
            {IDS_AVERAGE_REPORT, L"Inputs average maps configuration errors"},
            {IDS_CONFIGURATION_ERROR, L"Configuration error or unknown configuration"},
            {IDS_FROM_NETWORK_SENSOR, L"Measurement from external Travnet sensor"},
            {IDS_FROM_CALCULATION, L"Mesurement from calculation"},
        });
}

} // namespace vyrsen
