#include "LimControls.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Strategy/TableMapResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace
{

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    strings.insert(
        strings.end(),
        {
            {IDS_MAJOR_ERROR,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
             L"control of RPM limiter calibration aborted.\nContact Orvane"},
            {IDS_FORMAT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nConfig "
             L"table format unknown\nAction canceled"},
            {IDS_REPORT_CAPTION, L"Engine RPM limiter configuration errors"},
            {IDS_LIMITER_CAPTION, L"RPM limiter configuration"},
            {IDS_INJECTION, L"INJECTION"},
            {IDS_IGNITION, L"IGNITION"},
            {IDS_INJECTION_IGNITION, L"INJECT+IGNIT"},
            {IDS_LAYOUT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nRPM limiter "
             L"configuration not known by the ECU"},
            {IDS_TARGET_WRONG, L"Error in selected RPM limiter configuration"},
            {IDS_DIRECTORY_WRONG, L"Unknown limiter configuration table structure"},
            {IDS_TARGET_NOT_ALLOWED, L"Unknown limiter configuration type"},
            {IDS_INPUT_UNKNOWN + 0, L"Cutoff map horizontal scale input data not known by the ECU"},
            {IDS_INPUT_UNKNOWN + 1, L"Permission map vertical scale input data not known by the ECU"},
            {IDS_INPUT_UNKNOWN + 2, L"Permission map horizontal scale input data not known by the ECU"},
            {IDS_INPUT_UNKNOWN + 3, L"Modification map vertical scale input data not known by the ECU"},
            {IDS_INPUT_UNKNOWN + 4, L"Modification map horizontal scale input data not known by the ECU"},
            {IDS_INPUT_UNKNOWN + 5, L"Sliding speed map vertical scale input data not known by the ECU"},
            {IDS_INPUT_UNKNOWN + 6, L"Sliding speed map horizontal scale input data not known by the ECU"},
            {IDS_NO_DATA, L"NO DATA"},
            {IDS_LIMITER_NOTE, L"The cylinders cutoff configuration map is a separated one. It describes how "
                               L"to act on the engine "
                               L"when "
                               L"in RPM limiter, which channels are to be cut-off and when.\nWithin this "
                               L"map, the vertical scale "
                               L"variable input is always the difference between actual RPM and limiter "
                               L"target.\nThe horizontal "
                               L"input "
                               L"scale variable can be selected as desired (or let empty) to modify limiter "
                               L"reaction.\nFor exemple "
                               L"on "
                               L"gearbox position or engine speed ..."},
            {IDS_HELP_TARGET,
             L"This is the engine command on which the limiter acts on.\nWhen the engine RPM exceeds the "
             L"actual "
             L"limit "
             L"(tuned below), the machine acts on injection, ignition or both.\nThe limiter configuration "
             L"map "
             L"describes how to act on the engine, which channels are to be cut-off and when."},
            {IDS_HELP_LIMITS,
             L"The launch limiter is used to limit engine power at vehicle take off to avoid weels to spin "
             L"around. So "
             L"this limit is usually lower than race limiter which allows the engine to give full power."},
            {IDS_HELP_LEAVE,
             L"The minimum time length is used to avoid leaving laucnh limiter when the RPM oscillates "
             L"during "
             L"the "
             L"limiter, entering and leaving limiter very fast. This time must be longer than oscillation "
             L"period.\nThe "
             L"rpm decay is rpm minimum decay the engine gets when the vehcile takes off, when the weels are "
             L"gripping."},
            {IDS_HELP_ENTER_BACK,
             L"RPM limit is engine speed below which the launch limiter will be reinitialised when throttle "
             L"is "
             L"closed "
             L"(normally, waiting for the start at tick over).\nAnd waiting time in milliseconds is the one "
             L"before "
             L"reinitialize launch limiter, when engine speed is below the limit and throttle is closed."},
            {IDS_HELP_HYSTERESIS,
             L"Hysteresis is the engine speed decrease below race limiter to leave off the race "
             L"limiter.\nThis "
             L"value "
             L"does not affect the actual cylinders cutoff, that is managed by the cylinders cutoff "
             L"management "
             L"map, "
             L"but only informs the ECU when it must consider that the engine is out off the race "
             L"limiter.\nThis "
             L"is "
             L"reflected in the 'Actual RPM limiter state' variable that can be used in the advanced "
             L"calculations.\nIf this variable makes beatings between the OFFLIM and RUNLIM states, the rpm "
             L"hysteresis has to be incresed.\nIf it remains a too long time in the RUNLIM state, the "
             L"hysteresys "
             L"has "
             L"to be decreased.\nIf the hysteresis is so big that the engine cannot leave the race limiter, "
             L"it "
             L"will "
             L"not be possible to switch back to the launch limiter."},
        });
    AddCommonTexts(strings, {17000, L"calibration"});
    AddProtocolTexts(strings);
}

plat::DialogTemplate LimiterTemplate()
{
    using plat::ControlKind;
    return {
        IDD_LIMITER,
        L"RPM limitor configuration",
        {
            {IDC_TARGET_GROUP, ControlKind::GroupBox, 0, L"Limiter target configuration"},
            {IDC_TARGET, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
            {IDC_TARGET_LABEL, ControlKind::Static, 0, L"RPM limiter target"},
            {IDC_RPM_GROUP, ControlKind::GroupBox, 0, L"Limiter RPM configuration"},
            {IDC_RACE_LIMIT, ControlKind::Edit, 0, L""},
            {IDC_RACE_LIMIT_LABEL, ControlKind::Static, 0, L"Race RPM limit"},
            {IDC_LAUNCH_LIMIT, ControlKind::Edit, 0, L""},
            {IDC_LAUNCH_LIMIT_LABEL, ControlKind::Static, 0, L"Launch RPM limit"},
            {IDC_LEAVE_GROUP, ControlKind::GroupBox, 0, L"Launch limiter leave conditions"},
            {IDC_MIN_TIME, ControlKind::Edit, 0, L""},
            {IDC_MIN_TIME_LABEL, ControlKind::Static, 0,
             L"Minimum time length of launch limiter in milliseconds"},
            {IDC_DECAY_LABEL, ControlKind::Static, 0, L"RPM decay at launch limiter ending"},
            {IDC_DECAY, ControlKind::Edit, 0, L""},
            {IDC_ENTER_BACK_GROUP, ControlKind::GroupBox, 0, L"Launch limiter enter back conditions"},
            {IDC_REINIT_LIMIT, ControlKind::Edit, 0, L""},
            {IDC_REINIT_LIMIT_LABEL, ControlKind::Static, 0, L"RPM limit of launch limiter reinitialization"},
            {IDC_WAIT_TIME_LABEL, ControlKind::Static, 0,
             L"Waiting time before reinitialization in milliseconds"},
            {IDC_WAIT_TIME, ControlKind::Edit, 0, L""},
            {IDC_HYSTERESIS_GROUP, ControlKind::GroupBox, 0, L"Race limiter RPM hysteresis"},
            {IDC_HYSTERESIS, ControlKind::Edit, 0, L""},
            {IDC_HYSTERESIS_LABEL, ControlKind::Static, 0, L"RPM decreasing to leave race limiter"},
            {IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration  note"},
            {IDC_NOTE, ControlKind::Static, 0, L"Help"},
            {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
            {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
        }};
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(LimiterTemplate());
    dialogs.push_back(MapScaleTemplate({IDD_MAP_INPUTS, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL,
                                        IDC_MAP_VERTICAL_LABEL, IDC_MAP_HORIZONTAL_LABEL, IDC_MAP_GROUP}));
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_NOTE, IDC_REPORT_LIST));
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &AddStrings,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}}};
    return &bundle;
}
