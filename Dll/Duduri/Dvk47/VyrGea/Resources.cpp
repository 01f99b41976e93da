#include "GeaControls.h"
#include "ResourcesSetting.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Strategy/TableMapResources.h"

#include <utility>

namespace
{

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_MAJOR_ERROR,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity control of "
         L"gearbox calibration aborted.\nContact Orvane"},
        {IDS_NO_DATA, L"NO DATA"},
        {IDS_REPORT_CAPTION, L"Gearbox configuration errors"},
        {IDS_SETTING_CAPTION, L"Gearbox setting"},
        {IDS_FORMAT_UNKNOWN,
         L"Gearbox configuration format unknown\nYou first have to configure the gearbox\nAction canceled"},
        {IDS_NOT_RECEIVED,
         L"Gearbox configuration has not been received from the machine\n\nThe setting can not be done yet"},
        {IDS_GEAR, L"Gear"},
        {IDS_REVERSE, L"REVERSE"},
        {IDS_NEUTRAL, L"NEUTRAL"},
        {IDS_ON_OFF_SWITCH, L"On-Off switch"},
        {IDS_ANALOG_SWITCH, L"Analog switch"},
        {IDS_RPM_OUT_OF_LIMITS, L"Minimum RPM value out of limits"},
        {IDS_THROTTLE_OUT_OF_LIMITS, L"Minimum throttle value out of limits"},
        {IDS_BLANKING_OUT_OF_LIMITS, L"Minimum blanking time out of limits"},
        {IDS_SHIFT_HELP,
         L"The interventions at gear shifting act only above these engine speed and accelerator "
         L"values, and no new shift is allowed before the gap time has passed."},
        {IDS_GEAR_WINDOW_REVERSED, L"Minimum gear position value higher than the maximum one"},
        {IDS_RECORD_CAPTION, L"Gears potentiometer values recording"},
        {IDS_WAITING_TO_RECORD, L"Waiting to record"},
        {IDS_ABOVE_FIVE_VOLTS,
         L"Gearbox potentiometer value reading error\nThe value is higher than 5 volts\nAction canceled"},
        {IDS_GEARS_HELP, L"Choose a gear by its tab, then set the low and high limits of its position "
                         L"measurement window, or record every gear on the running machine."},
        {IDS_RECORD_HELP, L"Engage the gear named above, then press 'Record and Next': its position is "
                          L"measured for 5 seconds. Do the same for every gear in turn."},
        {IDS_CLI_GEARS_HELP, L"Choose a gear by its tab, then set the low and high limits of its position "
                             L"measurement window, or record every gear on the running machine."},
        {IDS_SWITCH_HELP,
         L"Choose the type of the gear shift signal switch among those the ECU and the switch "
         L"input allow. For an analog switch, set the two levels outside of which the gear "
         L"state is upshifting or downshifting."},
        {IDS_UPSHIFT_HELP, L"Choose the interventions of the ECU on the engine while a gear is upshifted."},
        {IDS_DOWNSHIFT_HELP,
         L"Choose the interventions of the ECU on the engine while a gear is downshifted. "
         L"They need an analog switch; the throttle modification also needs a motorized "
         L"throttle."},
        {IDS_CLI_SWITCH_HELP,
         L"For an analog or calculated switch, set the two levels outside of which the gear "
         L"state is upshifting or downshifting; between them the switch state is OFF."},
        {IDS_HELP_GEAR_COUNT,
         L"Select the total number of gears of the gearbox, reverse and neutral included."},
        {IDS_HELP_GEAR_TABS,
         L"Each tab shows one gear, in the order of the gearbox configuration. Select a tab "
         L"to see and set the name and the position window of that gear."},
        {IDS_HELP_GEAR_POSITIONS,
         L"The position measurement window of the gear: the gear is engaged while the gear position "
         L"input lies between the low and the high limit. Approach a limit with the slider and adjust it "
         L"with the spin."},
        {IDS_HELP_UPSHIFT_RPM,
         L"Minimum engine speed for the interventions at gear upshifting (at most 60000)."},
        {IDS_HELP_DOWNSHIFT_RPM,
         L"Minimum engine speed for the interventions at gear downshifting (at most 60000)."},
        {IDS_HELP_UPSHIFT_THROTTLE,
         L"Minimum accelerator value for the interventions at gear upshifting (at most 1000)."},
        {IDS_HELP_BLANKING, L"Time in milliseconds after a gear shift before a new one is allowed (at most "
                            L"10000). A null time selects a robotized gearbox."},
        {IDS_HELP_SWITCH_TYPE,
         L"Select how the gear shift signal switch is read: an On-Off switch gives the shift states "
         L"directly, an analog switch gives them outside of its two levels."},
        {IDS_HELP_GEAR_NAME,
         L"Select the name of the gear: REVERSE, NEUTRAL or the number of a forward gear."},
        {IDS_HELP_UPSHIFT_THRESHOLD, L"The limit switch value outside of which the gear state is upshifting. "
                                     L"Approach it with the slider and adjust it with the spin."},
        {IDS_HELP_DOWNSHIFT_THRESHOLD,
         L"The limit switch value outside of which the gear state is downshifting. "
         L"Approach it with the slider and adjust it with the spin."},
        {IDS_HELP_RECORD,
         L"Records the position of every gear on the running machine: engage each gear in turn "
         L"and press 'Record and Next'. The windows of all gears are then calculated from the "
         L"measured positions."},
        {IDS_HELP_OTHER,
         L"Gearbox setting: the gears, the shift values, the gear shift signal switch and the "
         L"interventions at gear shifting."},
        {IDS_CLI_HELP_GEAR_TABS, L"Each tab shows one gear of the gearbox. Select a tab to see and set the "
                                 L"position window of that gear."},
        {IDS_CLI_HELP_OTHER,
         L"Gearbox setting: the position windows of the gears and the levels of an analog "
         L"gear shift signal switch."},
        {IDS_SWITCH_TYPE_LABEL, L"Type of switch selection (availiable from the %1 input selected)"},
        {IDS_ANALOG_INPUT, L"analog"},
        {IDS_LOGIC_INPUT, L"logic"},
        {IDS_MIXED_INPUT, L"mixed"},
        {IDS_CALCULATED_INPUT, L"calculated"},
        {IDS_TRANSMISSION_INPUT, L"transmission"},
        {IDS_DIFFERENTIAL_INPUT, L"diifferencial"},
        {IDS_LAYOUT_UNKNOWN, L"Gearbox configuration not known by the ECU, gear box is to be configured"},
        {IDS_NO_GEAR, L"No gear in the gearbox configuration, gear box is to be configured"},
        {IDS_TOO_MANY_GEARS, L"Too many gears in the gearbox configuration, gear box is to be configured"},
        {IDS_SHIFT_VALUES, L"Error in gear changing configuration values, gear box is to be configured"},
        {IDS_SWITCH_UNKNOWN,
         L"Gear shift signal switch configuration not known by the ECU, gear box is to be configured"},
        {IDS_SWITCH_MISSING,
         L"Gear shift signal switch does not exist, input measurement is to be configured"},
        {IDS_NO_SWITCH_TYPE, L"No gear shift signal switch configuration, gear box is to be configured"},
        {IDS_TWO_SWITCH_TYPES,
         L"More than one gear shift signal switch configuration, gear box is to be configured"},
        {IDS_SWITCH_INVALID, L"Invalid gear shift signal switch configuration, gear box is to be configured"},
        {IDS_INTERVENTION_UNKNOWN,
         L"Type of requested intervention on gear shifting not known, gear box is to be configured"},
        {IDS_GEAR_NAMES, L"Error in gear names, gear box is to be configured"},
        {IDS_GEAR_POSITIONS, L"Error in gear positions measurements, gear box is to be configured"},
        {IDS_UPSHIFT_TIME_INPUTS, L"Scale input data configuration error on upshift intervent time map, map "
                                  L"inputs are to be configured"},
        {IDS_ADVANCE_MOD_INPUTS,
         L"Scale input data configuration error on ignition advance modification map, map "
         L"inputs are to be configured"},
        {IDS_ADVANCE_SLOPE_INPUTS, L"Scale input data configuration error on ignition advance slope map, map "
                                   L"inputs are to be configured"},
        {IDS_DOWNSHIFT_TIME_INPUTS,
         L"Scale input data configuration error on downshift intervent time map, map "
         L"inputs are to be configured"},
        {IDS_THROTTLE_MOD_INPUTS,
         L"Scale input data configuration error on throttle position modification map, "
         L"map inputs are to be configured"},
    };
    AddCommonTexts(strings);
    return strings;
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_NOTE, IDC_REPORT_LIST));
    dialogs.push_back(MapScaleTemplate({IDD_MAP_INPUTS, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL,
                                        IDC_MAP_VERTICAL_LABEL, IDC_MAP_HORIZONTAL_LABEL, IDC_MAP_GROUP}));
    for (plat::DialogTemplate& setting : SettingTemplates())
        dialogs.push_back(std::move(setting));
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &plat::ResourceBundle::TextsOf<Strings>,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}}};
    return &bundle;
}
