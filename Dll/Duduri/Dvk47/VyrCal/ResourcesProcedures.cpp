// The texts of the self-learning, VGT and tick-over dialogs.
#include "ResourceTables.h"
#include "StringIds.h"

#include "plat/Notifications.h"

void AddProcedureTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings)
{
    const std::wstring redo =
        L"If you want to redo a step, use the arrows to go back to the button step that you "
        L"need.\nOf course, you can also use the mouse.";
    strings.insert(
        strings.end(),
        {
            {IDS_MOTOR_NOT_MEASURED,
             L"The ECU has not done any measurements on the electric motor\nCancel this "
             L"operation, switch off and on the ECU, and retry\nIf the problem comes again, "
             L"please contact Orvane"},
            {IDS_MOTOR_SPAN_RAW, L"The ECU could not operate correctly the electric motor\nPlease check the "
                                 L"connections and mecanical parts"},
            {IDS_MOTOR_SPAN_CONVERTED,
             L"Mini and maxi values are not enought different :\nthe precision of the "
             L"calibrated value is small, the machine could not work properly"},
            {IDS_MOTOR_HELP, L"Hit [SPACE BAR] to run electric motor calibration. At this time, the ECU will "
                             L"open full motor then "
                             L"close it, learning mini and maxi motor positions.\nFinaly, hit [SPACE BAR] or "
                             L"[ENTER] to validate the "
                             L"calibrations.\n\n" +
                                 redo +
                                 L"\n\nREPLACEMENT VALUE:\nThis value is the motor position value (from 0 to "
                                 L"1000) that will be used "
                                 L"by the ECU if it detects potentiometer mesurement error while "
                                 L"running.\nIf you do not know, set to "
                                 L"0 (standard value)."},
            {IDS_MOTORISED_NOT_MEASURED,
             L"The ECU has not done any measurement on the throttle\nCancel this "
             L"operation, switch off and on the ECU, and retry\nIf the problem comes "
             L"again, please contact Orvane"},
            {IDS_MOTORISED_SPAN_RAW, L"The ECU could not open and close correctly the throttle\nPlease check "
                                     L"the connections and mecanical parts"},
            {IDS_MOTORISED_SPAN_CONVERTED, L"Mini and maxi throttle values are not enought different :\n - "
                                           L"either the precision of the calibrated "
                                           L"value is small and the machine could not work properly\n - "
                                           L"either the ECU could not open and close "
                                           L"correctly the throttle\nPlease check the connections and "
                                           L"mecanical parts, and the translation of "
                                           L"input calculated value"},
            {IDS_MOTORISED_HELP, L"Hit [SPACE BAR] to run motorized throttle calibration. At this time, the "
                                 L"ECU will full open the "
                                 L"throttle then close it, learning mini and maxi throttle "
                                 L"positions.\nFinaly, hit [SPACE BAR] or "
                                 L"[ENTER] to validate the calibrations.\n\n" +
                                     redo +
                                     L"\n\nREPLACEMENT VALUE:\nThis value is the throttle position value "
                                     L"(from 0 to 1000) that will be "
                                     L"used by the ECU if it detects potentiometer mesurement error while "
                                     L"running.\nIf you do not know, "
                                     L"set to 0 (standard value)."},
            {IDS_VGT_NOT_MEASURED,
             L"The ECU has not done any measurements on the VGT\nCancel this operation, "
             L"switch off and on the ECU, and retry\nIf the problem comes again, please "
             L"contact Orvane"},
            {IDS_VGT_SPAN_RAW,
             L"The ECU could not operate correctly the VGT\nPlease check the connections and "
             L"mecanical parts"},
            {IDS_VGT_SPAN_CONVERTED,
             L"Mini and maxi values are not enought different :\nthe precision of the "
             L"calibrated value is small, the machine could not work properly"},
            {IDS_VGT_HELP,
             L"Fist select the type of VGT:\n- Controlled by an electric motor\n-Controlled by a "
             L"solenoid valve\nHit [SPACE BAR] to run VGT calibration. At this time, the ECU will "
             L"full open the VGT then close it, learning mini and maxi VGT positions.\nFinaly, hit "
             L"[SPACE BAR] or [ENTER] to validate the calibrations.\n\n" +
                 redo},
            {IDS_RAP_CAPTION, L"Tick over tuning"},
            {IDS_RAP_PRESENT, L"Present throttle position"},
            {IDS_RAP_TARGET, L"Tick over throttle position target"},
            {IDS_RAP_RECORD, L"Analyse and record present throttle position"},
            {IDS_RAP_GROUP, L"Throttle position tuning"},
            {IDS_RAP_HELP,
             L"TICK OVER RPM TARGET :\nThis RPM reference is used as a base for tick over RPM stabilization, "
             L"to go "
             L"back to move off RPM limitor, and as a calculation base for injection cutoff.\nCUTOFF RPM "
             L"OFFSET :\nIt "
             L"is the RPM value above tick over RPM target for which cutoff is activated when throttle is at "
             L"tick "
             L"over position.\nFor exemple, if the tick over RPM target is 1000 RPM and the cutoff offset is "
             L"800 "
             L"RPM, injection cutoff is entered above 1800 RPM if the throttle is closed.\nTICK OVER "
             L"THROTTLE "
             L"POSITION :\nIt is the throttle value for which the throttle is considered to be at tick over "
             L"position.\nIf you have done a standard throttle calibration with the 'Throttle calibration' "
             L"function, this value should be 0.\nIf you open the throttle after having calibrated it to get "
             L"more "
             L"air at tick over, this tick over throttle target should be set at the throttle opening value, "
             L"unless "
             L"the ECU will never enter tick over position.\nTo set it, you can write it directly, or push "
             L"on "
             L"'Record' button if the connection with the ECU is running."},
            {IDS_RAC_CAPTION, L"Tick over tuning"},
            {IDS_RAC_PRESENT, L"Present accelerator pedal position"},
            {IDS_RAC_TARGET, L"Tick over pedal position target"},
            {IDS_RAC_RECORD, L"Analyse and record present pedal position"},
            {IDS_RAC_GROUP, L"Pedal position tuning"},
            {IDS_RAC_HELP,
             L"TICK OVER RPM TARGET :\nThis RPM reference is used as a base for tick over RPM stabilization, "
             L"to go "
             L"back to move off RPM limitor, and as a calculation base for injection cutoff.\nCUTOFF RPM "
             L"OFFSET :\nIt "
             L"is the RPM value above tick over RPM target for which cutoff is activated when accelrator "
             L"pedal is at "
             L"tick over position.\nFor exemple, if the tick over RPM target is 1000 RPM and the cutoff "
             L"offset is "
             L"800 RPM, injection cutoff is entered above 1800 RPM if the throttle is closed.\nTICK OVER "
             L"PEDAL "
             L"POSITION :\nIt is the pedal angle value for which the pedal is considered to be at tick over "
             L"position.\nIf you have done a standard pedal calibration with the 'Pedal calibration' "
             L"function, this "
             L"value should be 0.\nIf the pedal does not fully come back, or to get some security, this tick "
             L"over "
             L"pedal threshold should be set at the pedal closing error value, unless the ECU will not find "
             L"the "
             L"tick over (and cutoff) position.\nTo set it, you can write it directly, or push on 'Record' "
             L"button if "
             L"the connection with the ECU is running."},
            {IDS_BRA_HELP,
             L"This reference RPM is also used to inform the machine when to enter and leave injection "
             L"deceleration cut off. When the throttle is closed and engine RPM is higher than 800 RPM "
             L"above this reference, cut off is done."},
        });
}

plat::DialogTemplate TickOverBaseTemplate()
{
    using plat::ControlKind;
    return {IDD_TICK_OVER_BASE,
            L"Dialog",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_BRA_GROUP, ControlKind::GroupBox, 0, L"Tick over Reference RPM setting"},
                {IDC_BRA_VALUE, ControlKind::Edit, plat::ES_NUMBER, L""},
                {IDC_BRA_LABEL, ControlKind::Static, 0, L"Tick over RPM reference"},
                {IDC_BRA_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration note"},
                {IDC_BRA_HELP, ControlKind::Static, 0, L""},
            }};
}

plat::DialogTemplate TickOverTemplate()
{
    using plat::ControlKind;
    return {
        IDD_TICK_OVER,
        L"Machine",
        {
            {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
            {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            {IDC_TICK_RPM_GROUP, ControlKind::GroupBox, 0, L"RPM tuning"},
            {IDC_TICK_TARGET, ControlKind::Edit, plat::ES_NUMBER, L""},
            {IDC_TICK_TARGET_LABEL, ControlKind::Static, 0, L"Tick over RPM target"},
            {IDC_TICK_OFFSET, ControlKind::Edit, plat::ES_NUMBER, L""},
            {IDC_TICK_OFFSET_LABEL, ControlKind::Static, 0, L"Cutoff RPM offset above tick over RPM target"},
            {IDC_TICK_POSITION_GROUP, ControlKind::GroupBox, 0, L""},
            {IDC_TICK_POSITION, ControlKind::Edit, plat::ES_NUMBER, L""},
            {IDC_TICK_POSITION_LABEL, ControlKind::Static, 0, L""},
            {IDC_TICK_PRESENT, ControlKind::Static, 0, L"0"},
            {IDC_TICK_PRESENT_LABEL, ControlKind::Static, 0, L""},
            {IDC_TICK_RECORD, ControlKind::PushButton, 0, L"Record"},
            {IDC_TICK_RECORD_LABEL, ControlKind::Static, 0, L""},
            {IDC_TICK_PROGRESS, ControlKind::Progress, 0, L""},
            {IDC_TICK_HELP_GROUP, ControlKind::GroupBox, 0, L"Configuration help"},
            {IDC_TICK_HELP, ControlKind::Static, 0, L""},
        }};
}
