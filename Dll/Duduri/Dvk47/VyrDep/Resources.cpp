#include "DepControls.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace
{

using plat::ControlKind;

const wchar_t* const kAlarmNote = L"NOTE:\nTo make the alarm check box appear, a data to record must be "
                                  L"selected.\nTo make the waiting time edition appear, check this box.";
const wchar_t* const kSwitchOffConditions =
    L"a) With a reset of the recording of this channel.\nb) If the time without overshoot condition is "
    L"longer than the programmed time before alarm switch off, and if the overshoots # has not reach "
    L"the limit of forbiden alarm switch off.";

std::vector<std::pair<uint32_t, std::wstring>> ModuleStrings()
{
    return {
        {IDS_MAJOR_ERROR,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
         L"control of overshoot recording configurations aborted.\nContact Orvane"},
        {IDS_FORMAT_UNKNOWN,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
         L"table format unknown\nAction canceled"},
        {IDS_EDIT_CAPTION, L"Overshoot recording"},
        {IDS_CHANNEL_TAB, L"Overshoot"},
        {IDS_SHOW_STOP, L"    STOP"},
        {IDS_SHOW_RECORD, L"  RECORD"},
        {IDS_SHOW_STABLE, L"->STABLE"},
        {IDS_SHOW_TO_STOP, L"  ->STOP"},
        {IDS_SHOW_TO_RECORD, L"->RECORD"},
        {IDS_REPORT_TITLE, L"Overshoot recordings configuration errors"},
        {IDS_TABLE_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                   L"saved:\nRecording configuration not known by the ECU"},
        {IDS_MANY_RECORDINGS, L"Many recording configurations selected together"},
        {IDS_DATA_UNKNOWN, L"Recording map verticale scale input data not known by the ECU"},
        {IDS_CONDITION_UNKNOWN, L"Recording map horizontal scale input data not known by the ECU"},
        {IDS_CONDITION_ALONE, L"A 2nd condition data is selected with no recording data selected."},
        {IDS_RECORDING_ERRONEOUS, L"Erroneous recording configuration"},
        {IDS_ALARM_ERRONEOUS, L"Erroneous alarm configuration"},
        {IDS_MAP_ERROR, L"Error in configuration map"},
        {IDS_TABLE_STRUCTURE, L"Unknown configuration table structure"},
        {IDS_PILOTING_UNKNOWN, L"Piloting mode unknown by the ECU"},
    };
}

std::vector<std::pair<uint32_t, std::wstring>> DialogStrings()
{
    return {
        {IDS_DEP_NOTE,
         L"This command is used to manage overshoot recording of a value, in time and in highness on the "
         L"variable 'Data to record' that you select in the variables list.\nA second variable can be "
         L"selected as second recording condition.\nSelect 'NO DATA' on the data to record if you do not "
         L"want to use this record track, or on second condition variable if you do not need a second "
         L"condition (see documentation for exemples).\nThe associated map allows to define the limits of "
         L"the variables values for which the recording is done."},
        {IDS_RESET_QUESTION, L"Recording is no more valid since recording datas have been changed.\nDo you "
                             L"wish to reset recording ?"},
        {IDS_RECORDED_MAXIMUM, L"Recorded value of MAXI"},
        {IDS_RECORDED_MINIMUM, L"Recorded value of MINI"},
        {IDS_NO_VALUE_TO_RECORD, L"No value to record"},
        {IDS_NO_DATA, L"NO DATA"},
        {IDS_IMMEDIATE_DELAY_BOUNDS, L"Immediate alarm light switch-on time is not in the allowed "
                                     L"bounderies.\nPlease, do it again."},
        {IDS_CUMULATIVE_DELAY_BOUNDS, L"Cumulative alarm light switch-on time is not in the allowed "
                                      L"bounderies.\nPlease, do it again."},
        {IDS_SWITCH_OFF_DELAY_BOUNDS, L"Cumulative alarm light switch-off time is not in the allowed "
                                      L"bounderies.\nPlease, do it again."},
        {IDS_OVERSHOOT_LIMIT_BOUNDS,
         L"Allowed overshoots # for cumulative alarm light switch-off time is not "
         L"in the allowed bounderies.\nPlease, repeat again."},
        {IDS_CONDITION_WITHOUT_DATA,
         L"No 2nd condition data (map horizontal scale indexation variable) can be "
         L"selected\nif there is no recording data selected (map vertical scale "
         L"indexation variable)."},
        {IDS_MAP_MODE_ERRONEOUS, L"A data is selected for overshoot recording,\nbut the map configuration "
                                 L"erroneous settings do not allow this.\nPlease verify."},
        {IDS_REPAIRED, L"Automatic configuration repairing : configuration modified"},
    };
}

std::vector<std::pair<uint32_t, std::wstring>> HelpStrings()
{
    const std::wstring lightedOff =
        L"\nThe alarm always remains lighted until one of two conditions arises (unless another channel "
        L"requests the lighting of the alarme):\n";
    return {
        {IDS_HELP_RESET,
         L"Makes the reset of the overshoot recording for this channel, and of its alarm light request."},
        {IDS_HELP_EXTREME,
         L"Gives the more extreme value recorded on this channel (mini or maxi following the "
         L"kind of recording)."},
        {IDS_HELP_EXTREME_TIME, L"Gives the time duration of the more extreme overshoot recorded value."},
        {IDS_HELP_TOTAL_TIME, L"Gives the total time of overshoot value for this channel."},
        {IDS_HELP_DATA,
         L"It is both the variable to record and the configuration map vertical scale input value "
         L"of this channel."},
        {IDS_HELP_CONDITION, L"It is the 2nd condition (sub-condition) of record triggering,  and the "
                             L"configuration map horizontal scale input value of this channel."},
        {IDS_HELP_EDIT_MAP, L"Allows to edit the configuration map of this channel.\nFirst select the input "
                            L"variables of the map scales."},
        {IDS_HELP_IMMEDIATE_ALARM,
         std::wstring(
             L"Allows the ECU to switch on alarm light output in case of overshoot value (recording is "
             L"running) if the overshoot time is higher than the defined time limit.\nThe alarm "
             L"remains lighted until the overshoot condition ends.\n") +
             kAlarmNote},
        {IDS_HELP_CUMULATIVE_ALARM, L"Allows the ECU to switch on alarm light output in case of overshoot "
                                    L"value (recording is running) if "
                                    L"the overshoot total time reaches the time limit." +
                                        lightedOff + kSwitchOffConditions + L"\n" + kAlarmNote},
        {IDS_HELP_IMMEDIATE_DELAY,
         L"It is the waiting time in milliseconds before switching on the ECU alarm light in case of "
         L"overshoot "
         L"value:\nThe alarme light will be on as soon as an overshoot condition is longer than this "
         L"programmed "
         L"time and will be off as soon as the overshoot condition ends (unless another channel requests the "
         L"lighting of the alarme)."},
        {IDS_HELP_COUNT,
         L"This is the times # the overshoot condition occured,\nand so the recording sequences # executed."},
        {IDS_HELP_CUMULATIVE_DELAY,
         std::wstring(
             L"It is the waiting time in seconds before switching on the ECU alarm light in case of "
             L"overshoot value:\nThe alarm will be lighted on if the total overshoot time of this "
             L"channel becomes longer than this programmed time and will be lighted off under only two "
             L"conditions (unless another channel requests the lighting of the alarme):\n") +
             kSwitchOffConditions},
        {IDS_HELP_SWITCH_OFF_DELAY,
         L"It is the time in seconds before ECU alarm light switch off in case of working without overshoot "
         L"condition:\nThe alarm light will be switched off as soon as the working time without overshoot "
         L"condition of this channel is longer than this programmed time (unless another channel requests "
         L"the "
         L"lighting of the alarme)."},
        {IDS_HELP_OVERSHOOT_LIMIT,
         L"It is the occured overshoots # that forbids cumulative alarm switch off,\neven if the working "
         L"time "
         L"without overshoot condition would allow to switch off this alarm.\nNOTE:\nIf this number is set "
         L"to "
         L"0, alarm switch off is allways allowed when the working time without overshoot condition is "
         L"reached."},
    };
}

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings = ModuleStrings();
    for (auto part : {DialogStrings(), HelpStrings()})
        strings.insert(strings.end(), part.begin(), part.end());
    AddCommonTexts(strings);
    AddProtocolTexts(strings);
    return strings;
}

plat::DialogTemplate RecordingTemplate()
{
    return {IDD_RECORDING,
            L"",
            {
                {IDC_CHANNEL_TABS, ControlKind::Tab, 0, L""},
                {IDC_CONDITIONS_GROUP, ControlKind::GroupBox, 0, L"Overshoot conditions configuration"},
                {IDC_DATA, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_DATA_LABEL, ControlKind::Static, 0, L"Data to watch over (vertical scale)"},
                {IDC_CONDITION, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_CONDITION_LABEL, ControlKind::Static, 0, L"2nd condition data (horizontal scale)"},
                {IDC_EDIT_MAP, ControlKind::PushButton, 0, L"Edit pilot map"},
                {IDC_EDIT_MAP_LABEL, ControlKind::Static, 0, L"Overshoot piloting map edition"},
                {IDC_IMMEDIATE_GROUP, ControlKind::GroupBox, 0, L"Immediate alarm light"},
                {IDC_IMMEDIATE_ALARM, ControlKind::CheckBox, 0, L""},
                {IDC_IMMEDIATE_ALARM_LABEL, ControlKind::Static, 0, L"Allow immediate alarm light"},
                {IDC_IMMEDIATE_DELAY, ControlKind::Edit, 0, L""},
                {IDC_IMMEDIATE_DELAY_LABEL, ControlKind::Static, 0,
                 L"Time before alarm in milliseconds (min=0, max=60000 <=> 1 minute)"},
                {IDC_CUMULATIVE_GROUP, ControlKind::GroupBox, 0, L""},
                {IDC_CUMULATIVE_ALARM, ControlKind::CheckBox, 0, L""},
                {IDC_CUMULATIVE_ALARM_LABEL, ControlKind::Static, 0, L"Allow cumulative alarm light"},
                {IDC_CUMULATIVE_DELAY, ControlKind::Edit, 0, L""},
                {IDC_CUMULATIVE_DELAY_LABEL, ControlKind::Static, 0,
                 L"Time before alarm in seconds (min=0, max=60000)"},
                {IDC_SWITCH_OFF_DELAY, ControlKind::Edit, 0, L""},
                {IDC_SWITCH_OFF_DELAY_LABEL, ControlKind::Static, 0,
                 L"Time before alarm reset in seconds (min=0, max=60000)"},
                {IDC_OVERSHOOT_LIMIT, ControlKind::Edit, 0, L""},
                {IDC_OVERSHOOT_LIMIT_LABEL, ControlKind::Static, 0,
                 L"Overshoots # that forbid alarm light switch off (min=0, max =60000)"},
                {IDC_RESULTS_GROUP, ControlKind::GroupBox, 0, L"Overshoot recording results"},
                {IDC_RESET, ControlKind::PushButton, 0, L"Reset recording"},
                {IDC_EXTREME, ControlKind::Static, 0, L"0"},
                {IDC_COUNT, ControlKind::Static, 0, L"0"},
                {IDC_EXTREME_TIME, ControlKind::Static, 0, L"0h/00mn/00s"},
                {IDC_TOTAL_TIME, ControlKind::Static, 0, L"0h/00mn/00s"},
                {IDC_EXTREME_LABEL, ControlKind::Static, 0, L"Extreme value reached"},
                {IDC_COUNT_LABEL, ControlKind::Static, 0, L"Overshoots # count"},
                {IDC_EXTREME_TIME_LABEL, ControlKind::Static, 0, L"Overshoot time for extreme reched value"},
                {IDC_TOTAL_TIME_LABEL, ControlKind::Static, 0, L"Total overshoot time"},
                {IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Overshoot tuning note"},
                {IDC_NOTE, ControlKind::Static, 0, L""},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(RecordingTemplate());
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_GROUP, IDC_REPORT_LIST));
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
