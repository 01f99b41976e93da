#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrpil
{

// The texts of the settings, map scale input and calculation order dialogs.
void AddDialogTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {IDS_ORDER_HELP,
             L"The modules can be calculated in an other order than #1 first, then #2, then #3, ...\n"
             L"The list shows the order in which the modules will be calculated.\n"
             L"The calculation ordinal is the order number of calculation of each module at the start of "
             L"this function.\n"
             L"Select the module(s) that you want to be calculated with a different order, and drag it "
             L"(them) with the mouse up to the calculation place that you wish.\n"
             L"When the order is correct, press the [Apply] button to verify. [OK] to validate.\n"
             L"To cancel a drag operation while running: while keeping mouse button down, hit the keyboard "
             L"[ESC] key."},
            {IDS_NOTE_COORDINATE, L"The variable value is a signed quantity or position.\n"
                                  L"It is the direct result of the pilot map of this module.\n"
                                  L"The calculation is done every 10 milliseconds.\n"
                                  L"At ECU switch on, if an initialisation value is not selected, the module "
                                  L"map is used to calculate the module coordinate value.\n"
                                  L"'Unsign' or 'Hexa' should only be checked if the module value is to be "
                                  L"sent on Auxiliary CAN."},
            {IDS_NOTE_COORDINATE + 1,
             L"The module variable value is the average of another variable.\n"
             L"This other variable is the module map verticale scale input variable.\n"
             L"The average calculation is a ponderated average:\n"
             L"new average result = ((old average value * coefficient) + new value) / (coefficient + 1)\n"
             L"where coefficient is the result of the map calculation (limited from 0 to 63).\n"
             L"Being the map result calculation, the ponderative coefficient can vary as needed.\n"
             L"The calculation is done every 10 milliseconds."},
            {IDS_NOTE_COORDINATE + 2,
             L"The module variable value is a time differencial (a speed) value of another variable.\n"
             L"This other variable is the module map verticale scale input variable.\n"
             L"The time interval for the differential calculation is given in seconds by the module map "
             L"calculation result.\n"
             L"Being the map calculation result, the differential interval time can vary as desired (from 0 "
             L"to 10 seconds).\n"
             L"The calculation is done every 10 milliseconds.\n"
             L"NOTE:\n"
             L"This configuration cannot have a specific initialisation :\n"
             L"At ECU switch on, the module value is automatically set to +0."},
            {IDS_NOTE_COORDINATE + 3,
             L"The module variable value is an integral value.\n"
             L"The new value is signed added with the previous pilot variable value.\n"
             L"The pilot map gives the new value to be added to the previous one.\n"
             L"The calculation is done every 10 milliseconds."},
            {IDS_NOTE_COORDINATE + 4,
             L"The module variable value is based on a time counter.\n"
             L"When it leaves 'OFF' state, it is set to 0 and begins to count every 10 milliseconds.\n"
             L"The pilot map gives the value that the time counter has to reach, and the variable value is "
             L"the remainig time before to reach this goal.\n"
             L"When this remainig time reaches 0, the count is stopped.\n"
             L"The calculation is done every 10 milliseconds.\n"
             L"NOTE:\n"
             L"This configuration cannot have a specific initialisation :\n"
             L"At ECU switch on, the module counter value is automatically set to OFF."},
            {IDS_NOTE_COORDINATE + 5,
             L"The variable value is a signed quantity or position.\n"
             L"It is the result of the signed division of the map vertical scale input variable by the "
             L"horizontal scale input variable.\n"
             L"More, the precision of the result is selectable: the calculation result is lifted to the "
             L"power of 10 given by the map, between 0 and 4 :\n"
             L"For example, 1/2 = 0 with an exponent 0, = 5 with an exponent 1, = 50 with an exponent 2, "
             L"...\n"
             L"The calculation is done every 10 milliseconds.\n"
             L"At ECU switch on, if an initialisation value is not selected, the calculation is directly "
             L"done on the map input variables.\n"
             L"WARNING:\n"
             L"This operation should only be done on signed input variables, otherless the result is "
             L"impredictable (consult documentation)."},
            {IDS_NOTE_COORDINATE + 6,
             L"The module variable value is an ON-OFF state.\n"
             L"It is the result of the test on the bits of the map vertical scale input variable.\n"
             L"The map gives the mask of the bits to test on the value of its vertical scale variable: if "
             L"one of the bits corresponding to the mask is set, the module output is ON. If not, the module "
             L"output is OFF."},
            {IDS_NOTE_COORDINATE + 7,
             L"The module variable value is an ON-OFF state.\n"
             L"It is the result of the test on the bits of the map vertical scale input variable.\n"
             L"The map gives the mask of the bits to test on the value of its vertical scale variable: if "
             L"one of the bits corresponding to the mask is reset, the module output is ON. If not, the "
             L"module output is OFF."},
            {IDS_NOTE_COORDINATE + 8,
             L"The module variable value is an ON-OFF state.\n"
             L"It is the result of the test on the bits of the map vertical scale input variable.\n"
             L"The map gives the mask of the bits to test on the value of its vertical scale variable: if "
             L"all the bits corresponding to the mask are set, the module output is ON. If not, the module "
             L"output is OFF."},
            {IDS_NOTE_COORDINATE + 9,
             L"The module variable value is an ON-OFF state.\n"
             L"It is the result of the test on the bits of the map vertical scale input variable.\n"
             L"The map gives the mask of the bits to test on the value of its vertical scale variable: if "
             L"all the bits corresponding to the mask are reset, the module output is ON. If not, the module "
             L"output is OFF."},
            {IDS_NOTE_NOT_ACTIVE, L"The module is not active."},
            {IDS_HELP_TYPE, L"Select the type of calculation that this pilot module has to execute.\n"
                            L"The pilot variable is the container of this result and so, the meaning of its "
                            L"value depends onthe selected type."},
            {IDS_HELP_MEMORISED,
             L"For each type of configuration, the initialisation has a specific meaning.\n"
             L"For Average and Integral configurations, select the initialisation mode of the pilot variable "
             L"at ECU switch on:\n"
             L"\n"
             L"INITIALISATION WITHOUT MEMORISATION:\n"
             L"Select the value by which the module variable has to be initialised at every start of the "
             L"ECU.\n"
             L"For that purpose, approach the value with the slider.\n"
             L"Use the spin to complete.\n"
             L"\n"
             L"MEMORISATION:\n"
             L"The variable value will be memorised at ECU switch off.\n"
             L"When the ECU switches on, the variable retreives the memorised value,\n"
             L"either to continue its calculation, or because it is a dynamic tuning value that must not be "
             L"lost from a calculation session to the next one.\n"
             L"Note that at the time 'memorisation' is checked, there is not yet a memorisation value and "
             L"the 'force initialisation value' that is automatically checked should be let on. An "
             L"initialisation value should be choosen, overwise the ECU will select one by itself.\n"
             L"\n"
             L"FORCED INITIALISATION:\n"
             L"Allows to demand the ECU to start its calcualtion with the selected initialisation value.\n"
             L"This option should be selected at the beginning of the memorisation, or when you want to "
             L"reinitialise the calculation when the memorisation already exists.\n"
             L"This initialisation will be done only one time by the ECU, and next calculations will be done "
             L"with standard memorisation : as soon as the reinitialisation is done by the ECU, this option "
             L"will be automatically deselected."},
            {IDS_HELP_TRANSFORMATION, L"STANDARD:\n"
                                      L"Is the standard coordinate module calculation.\n"
                                      L"UNSIGN and HEXA:\n"
                                      L"Should only be selected if this module is used as a transformation "
                                      L"between an ECU value and an auxiliary CAN bus data."},
            {IDS_HELP_FORCED,
             L"For each type of configuration, the initialisation has a specific meaning.\n"
             L"For Coordinate or signed division configurations, select the initialisation mode of the "
             L"pilote module at ECU switch on:\n"
             L"\n"
             L"INITIALISATION FROM CALCULATION:\n"
             L"The module value at ECU switch on is initialised with a fisrt module map calculation, from "
             L"the input scales values that have themselves been initialised with standard value at ECU "
             L"switch on: so the result of this first calculation may not fit with the actual state of the "
             L"engine.\n"
             L"\n"
             L"FORCED INITIALISATION:\n"
             L"Allows to demand the ECU to start its calcualtion with the selected initialisation value.\n"
             L"When the result of the module calculmation is mainly important in a calculation sequence, as "
             L"for example when the module is used to trigger some measurement error, it is better to use "
             L"the forced initialisation.\n"
             L"Select the value with which the module variable has to be initialised  at every start of the "
             L"ECU.\n"
             L"For that purpose, approach the value with the slider.\n"
             L"Use the spin to complete."},
            {IDS_HELP_NO_INIT, L"For each type of configuration, the initialisation has a specific meaning.\n"
                               L"For Differential and Temporal configurations, this option cannot be used."},
            {IDS_ORDER_NAME_COLUMN, L"Pilot module name"},
            {IDS_ORDER_ORDINAL_COLUMN, L"Actual ordinal"},
            {IDS_ORDER_STATE_COLUMN, L"Ordinal state"},
            {IDS_ORDER_AGREED, L"Calculation position agreed"},
            {IDS_ORDER_USED_TWICE_STATE, L"Used more than one time"},
            {IDS_ORDER_OUT_OF_LIMIT_STATE, L"Out of position limit"},
            {IDS_ORDER_ERRORS_LEFT,
             L"Verify the remainig errors in the calculation order then press [APPLY] button"},
            {IDS_NO_DATA, L"NO DATA"},
            {IDS_LABEL_SELECTION, L"Module configuration selection"},
            {IDS_LABEL_ON, L"On %1"},
            {IDS_LABEL_TO_SELECT, L"On a variable to be selected"},
            {IDS_VALUE_WITHOUT_MEMORY,
             L"Initialisation value at ECU switch on when there is no memorisation"},
            {IDS_VALUE_BEFORE_CALCULATION,
             L"Initialisation value at ECU switch on before beginning calculations"},
        });
}

} // namespace vyrpil
