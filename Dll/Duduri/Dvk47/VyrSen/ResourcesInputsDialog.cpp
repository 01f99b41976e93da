#include "InputsDialog.h"
#include "ResourceTexts.h"
#include "StringIds.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace vyrsen
{

namespace
{

using plat::ControlKind;

constexpr uint32_t LIST_STYLE = plat::LVS_REPORT | plat::LVS_SINGLESEL;
constexpr uint32_t OFF = plat::WS_DISABLED;

} // namespace

void AddInputsDialogTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {IDS_NO_AVAILABLE_DATA, L"NO AVAILABLE DATA"},
            {IDS_NO_DATA_CHOICE, L"NO DATA"},
            {IDS_DIRECT_MEASUREMENT, L"Direct measurement"},
            {IDS_COLUMN_MEASUREMENT, L"Mesurement name"},
            {IDS_COLUMN_CHANNEL, L"Channel name"},
            {IDS_COLUMN_CHANNEL_USE, L"Channel use"},
            {IDS_COLUMN_TEETH, L"teeth #"},
            {IDS_COLUMN_INVERSION, L"Speed inversion on"},
            {IDS_COLUMN_COMMENTARY, L"Commentary"},
            {IDS_STRATEGY_TITLE, L"ERROR STRATEGY on \"%1\""},
            {IDS_STANDARD_STRATEGY, L"STANDARD ERROR STRATEGY"},
            {IDS_FIXED_VALUE_SELECTION, L"FIXED VALUE SELECTION"},
            {IDS_STANDARD_TRIGGER, L"STANDARD ERROR TRIGGER"},
            {IDS_BLACK_OUT_TITLE, L"Black-out error"},
            {IDS_INPUT_BLACK_OUT, L"Limit value of input \"%1\" before black-out error triggering"},
            {IDS_SHORT_TITLE, L"Short circuit error"},
            {IDS_INPUT_SHORT, L"Limit value of input \"%1\" before short circuit error triggering"},
            {IDS_LAMBDA_TITLE, L"Lambda error"},
            {IDS_LAMBDA_MOVEMENT, L"Richness minimum movement before error"},
            {IDS_LAMBDA_SHORT_TITLE, L"Lambda error"},
            {IDS_LAMBDA_GAP, L"Maximum gap time for movement before error, in milliseconds"},
            {IDS_TRIGGER_BLACK_OUT, L"Limit value of trigger \"%1\" before black-out error triggering"},
            {IDS_TRIGGER_SHORT, L"Limit value of trigger \"%1\" before short circuit error triggering"},
            {IDS_BLACK_OUT_CUSTOM, L"Black-out error custom triggering"},
            {IDS_SHORT_CUSTOM, L"Short circuit error custom triggering"},
            {IDS_HELP_LISTS,
             L"ECU MEASUREMENTS LIST:\n"
             L"Every measurement is described on one line of the list:\n"
             L"- its name\n"
             L"- the ECU channel by which it is done, or not connected if the measurement is not used\n"
             L"- the parameters of this channel\n"
             L"- the commentary\n"
             L"CONFIGURATION CHOICE:\n"
             L"To modify a measurement configuration, click on the cell of the configuration part  that you "
             L"want to modify, in the measurement line.\n"
             L"In the combo list of the availiable choices that apears, select the desired configuration.\n"
             L"The configuration is then udated pointing out the errors to repair.\n"
             L"Note that the combo lists of selection only show the really availiable possibilities for the "
             L"context.\n"
             L"For example:\n"
             L" - If you choose to execute a measurement by a transmission channel (Travnet sensor "
             L"selection),\n"
             L" - or if you choose to execute a measurement by an already calculated value (internal "
             L"calculation or auxiliary CAN selection),\n"
             L"You then have to point out in the 'Channel use' cell' which variable will give the channel "
             L"input value.\n"
             L"You may also have to adapt the conversion map of this channel to its new input type.\n"
             L"ECU MEASUREMENTS CONFIGURATION:\n"
             L"Changing the channel of a measurement has some effects on the hardware and on the software.\n"
             L"HARDWARE EFFECTS:\n"
             L"Some measurement channels are the physical inputs of the ECU, which are its connector pins.\n"
             L"To change a channel on a measurement will force you to modify the ECU harness.\n"
             L"For example, if the throttle position, was set on the Analog channel 1 that comes from pin "
             L"'X',\n"
             L"and you select now Analog channel 2 that comes from pin 'Y', you will have to unplug the wire "
             L"on pin 'X' ang plug it back in connector pin 'Y'.\n"
             L"If you need more measurements than availiable with the physical ECU intputs,\n"
             L" - you can add external sensors connected to the ECU through its main communication bus "
             L"Travnet.\n"
             L" - you can also get measurements from the auxiliary CAN-BUS that would be sent by other "
             L"devices types (vehicle ABS, ...).\n"
             L"SOFTWARE EFFECTS:\n"
             L"The application calculation (engine management or so) does not examine by which channel comes "
             L"the measurements informations from.\n"
             L"What is important is that the measurement exists (an active channel is selected) or not "
             L"(Measurement not connected).\n"
             L"The ECU will configure itself following the different measurements activity sates.\n"
             L"For example:\n"
             L"An ECU that can manage a gearbox will only do it if the gear position potentiometer and the "
             L"switch are active.\n"
             L"If you unactive one of them, the ECU understands that there is no gearbox to manage.\n"
             L"Other example:\n"
             L"If you activate the accelerator pedale position measurement,\n"
             L"the ECU measures this pedal position (you will also have to execute the pedal calibration "
             L"function).\n"
             L"And if you want that this measurement to be used to manage the intake motorised throttle, you "
             L"also have to configure an output for motorised throttle management.\n"
             L"\n"
             L"For complementary details, see input configuration documentation."},
            {IDS_HELP_STRATEGY,
             L"MEASUREMENT ERROR STRATEGY:\n"
             L"A strategy of measurement error is made of two parts :\n"
             L" - Measurement error detection\n"
             L" - mending of measurement error\n"
             L"For each measurement, the ECU has de default error strategy.\n"
             L"Originally, it knows how to detect the electric problems of black-out and short circuit on it "
             L"analogic or resistive inputs.\n"
             L"It also knows how to detect errors on communication busses when a device does not send any "
             L"more the requested data.\n"
             L"When it detects one of these errors, it replaces the measurement by a standard value.\n"
             L"For example :\n"
             L"A measurement error on engine temperature sensor induces this temperature to be set to "
             L"80\u00B0C.\n"
             L"For complementary details on defaut errors strategies, see input configuration "
             L"documentation.\n"
             L"\n"
             L"CONFIGURATION OF MEASUREMENT ERROR STRATEGY:\n"
             L"You can define your own error strategy for each measurement.\n"
             L"First, select the desired measurement in the measurements list.\n"
             L"REPLACEMENT VALUE:\n"
             L"In the combo box, select 'Fixed value' and set it with the slider and the spin, or for a more "
             L"elaborated strategy, select a pilot module variable that will hold the replacement value when "
             L"an error is detected.\n"
             L"So this value can be a value resulting of a complex calculation chain.\n"
             L"ERROR DETECTION:\n"
             L"When a replacement value is selected, you MUST define your own error detection.\n"
             L"Two possibilities :\n"
             L"1) operating range of the measurement input:\n"
             L"Select with the sliders and the spins the two limit values of the operating range.\n"
             L"Oustside this range, the measurement will be declared in error, either black-out, either "
             L"short circuit.\n"
             L"For example,\n"
             L" - for an analogic sensor like a pressure sensor, the black-out value is 125 (millivolts) and "
             L"the short circuit one is 4900.\n"
             L" - for a resistive sensor like a temperature sensor, the black-out value is 4900 (millivolts) "
             L"and the short circuit one is 125.\n"
             L"2) Error triggering variable:\n"
             L"You can also defone an error triggering variable, that can also be a pilot module value, "
             L"resulting from a complex calculation,\n"
             L"or a connexion error state variable, to be used if the measurement input is a value received "
             L"from the auxiliary CAN-BUS,\n"
             L"or anyelse variable calculated or measure by the ECU.\n"
             L"So, the error wil not be no more detected on the measurement input value, but from the value "
             L"of this error triggering variable.\n"
             L"Now, define in the same way the range of this error triggering variable for which the "
             L"measurement is valid\n"
             L"and outside which the measurement will be declared in error.\n"
             L"\n"
             L"For complementary details, see input configuration documentation."},
        });
}

plat::DialogTemplate InputsTemplate()
{
    return {IDD_INPUTS,
            L"Dialog",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Annuler"},
                {IDC_PLAIN_GROUP, ControlKind::GroupBox, 0, L"Mesurement channels selection"},
                {IDC_PLAIN_LIST, ControlKind::ListView, LIST_STYLE, L""},
                {IDC_SPEED_GROUP, ControlKind::GroupBox, 0, L"Speed channels selection"},
                {IDC_SPEED_LIST, ControlKind::ListView, LIST_STYLE, L""},
                {IDC_CELL_COMBO, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L"", true},
                {IDC_STRATEGY_TITLE, ControlKind::Static, 0, L"ERROR STRATEGY"},
                {IDC_REPLACEMENT_GROUP, ControlKind::GroupBox, 0, L"Replacement value on error"},
                {IDC_REPLACEMENT, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_REPLACEMENT_NOTE, ControlKind::Static, 0,
                 L"Standard or fixed value, or variable to get value from on error measurement"},
                {IDC_FIXED_SLIDER, ControlKind::Trackbar, OFF, L""},
                {IDC_FIXED_SPIN, ControlKind::Spin, OFF, L""},
                {IDC_FIXED_VALUE, ControlKind::Static, OFF, L""},
                {IDC_FIXED_NOTE, ControlKind::Static, 0,
                 L"Fixed value to set as measurement replacement  when an error is detected"},
                {IDC_FIXED_TITLE, ControlKind::Static, 0, L"Fixed value"},
                {IDC_ACTIVATION_GROUP, ControlKind::GroupBox, 0, L"Error activation"},
                {IDC_ACTIVATION, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST | OFF, L""},
                {IDC_ACTIVATION_NOTE, ControlKind::Static, 0,
                 L"Standard activation, or variable selected to activate error measurement"},
                {IDC_BLACK_OUT_TITLE, ControlKind::Static, 0, L"Black out error"},
                {IDC_BLACK_OUT_TEXT, ControlKind::Static, 0,
                 L"Limit value of error activation variable before black out error triggering"},
                {IDC_BLACK_OUT_SLIDER, ControlKind::Trackbar, OFF, L""},
                {IDC_BLACK_OUT_SPIN, ControlKind::Spin, OFF, L""},
                {IDC_BLACK_OUT_VALUE, ControlKind::Static, OFF, L""},
                {IDC_SHORT_TITLE, ControlKind::Static, 0, L"Short circuit error"},
                {IDC_SHORT_TEXT, ControlKind::Static, 0,
                 L"Limit value of error activation variable before short circuit error triggering"},
                {IDC_SHORT_SLIDER, ControlKind::Trackbar, OFF, L""},
                {IDC_SHORT_SPIN, ControlKind::Spin, OFF, L""},
                {IDC_SHORT_VALUE, ControlKind::Static, OFF, L""},
                {IDC_LINE_1093, ControlKind::Static, plat::SS_BLACKFRAME, L""},
                {IDC_TITLE_LINE, ControlKind::Static, plat::SS_BLACKFRAME, L""},
                {IDC_LINE_1095, ControlKind::Static, plat::SS_BLACKFRAME, L""},
                {IDC_LINE_1103, ControlKind::Static, plat::SS_BLACKFRAME, L""},
                {IDC_LINE_1106, ControlKind::Static, plat::SS_BLACKFRAME, L""},
                {IDC_LINE_1112, ControlKind::Static, plat::SS_BLACKFRAME, L""},
                {IDC_LINE_1114, ControlKind::Static, plat::SS_BLACKFRAME, L""},
                {IDC_LINE_1122, ControlKind::Static, plat::SS_BLACKFRAME, L""},
            }};
}

} // namespace vyrsen
