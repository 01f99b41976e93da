#include "CalTable.h"
#include "ResourceTables.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"

namespace
{

constexpr const wchar_t* kNotYet = L"      ???";

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings;
    AddCommonTexts(strings, {17000, L"calibration", L"Calibration"});
    strings.insert(
        strings.end(),
        {
            {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting "
                               L"can not be done yet"},
            {IDS_MAJOR_ERROR,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
             L"control of calibrations configurations aborted.\nContact Orvane"},
            {IDS_REPORT_CAPTION, L"Potentiometers calibration configuration errors"},
            {vyrcal::IDS_TABLE_UNKNOWN,
             L"Potentiometer calibration configuration not known by the ECU : You have "
             L"to calibrate the potentiometer"},
            {vyrcal::IDS_TABLE_POSITIONS, L"Unknown potentiometre calibration table structure : You have to "
                                          L"calibrate the potentiometer"},
            {IDS_THROTTLE_NOT_RECORDED,
             L"Mini and maxi tension values have not been provided :\nClose throttle "
             L"and record mini,\nOpen throttle and record maxi,\nThen Validate and exit"},
            {IDS_THROTTLE_SPAN_RAW,
             L"Mini and maxi tension values have to be different :\nClose throttle and "
             L"record mini,\nOpen throttle and record maxi,\nThen Validate and exit"},
            {IDS_THROTTLE_SPAN_CONVERTED,
             L"Mini and maxi values are not enought different :\nthe precision of the "
             L"calibrated value is small, the machine could not work properly"},
            {IDS_THROTTLE_HELP,
             L"First close throttle and hit [SPACE BAR].\nThen open full throttle and hit [SPACE BAR] "
             L"again.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the calibration.\nIf you want to redo "
             L"a "
             L"step, use the arrows to go back to the button step that you need.\nOf course, you can also "
             L"use the "
             L"mouse.\n\nREPLACEMENT VALUE:\nThis value is the throttle value (from 0 to 1000) that will be "
             L"used "
             L"by the ECU if it detects potentiometer mesurement error while running.\nIf you do not know, "
             L"set to "
             L"0 (standard value)."},
            {IDS_THROTTLE_PRESENT, L"Present throttle pot tension value"},
            {IDS_THROTTLE_CLOSED, L"Closed throttle pot tension"},
            {IDS_THROTTLE_OPEN, L"Full opened throttle pot tension"},
            {IDS_PEDAL_NOT_RECORDED,
             L"Mini and maxi tension values have not been provided :\nFull release the "
             L"pedal and record mini,\nPush down the pedal and record maxi,\nThen Validate "
             L"and exit"},
            {IDS_PEDAL_SPAN_RAW,
             L"Mini and maxi tension values have to be different :\nFull release the pedal "
             L"and record mini,\nPush down the pedal and record maxi,\nThen Validate and exit"},
            {IDS_PEDAL_SPAN_CONVERTED,
             L"Mini and maxi values are not enought different :\nthe precision of the "
             L"calibrated value is small, the machine could not work properly"},
            {IDS_PEDAL_HELP, L"First full release the pedal and hit [SPACE BAR].\nThen push full down the "
                             L"pedal and hit [SPACE "
                             L"BAR] again.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the "
                             L"calibration.\nIf you want to redo "
                             L"a step, use the arrows to go back to the button step that you need.\nOf "
                             L"course, you can also use "
                             L"the mouse.\n\nREPLACEMENT VALUE:\nThis value is the pedal value (from 0 to "
                             L"1000) that will be used "
                             L"by the ECU if it detects potentiometer mesurement error while running.\nIf "
                             L"you do not know, set to "
                             L"0 (standard value)."},
            {IDS_PEDAL_PRESENT, L"Present pedal pot tension"},
            {IDS_PEDAL_RELEASED, L"Released pedal pot tension"},
            {IDS_PEDAL_PUSHED, L"Full down pushed pedal pot tension"},
        });
    AddProcedureTexts(strings);
    return strings;
}

plat::DialogTemplate PotentiometerTemplate()
{
    using plat::ControlKind;
    return {IDD_POTENTIOMETER,
            L"Throttle calibration",
            {
                {IDC_POT_RECORD_GROUP, ControlKind::GroupBox, 0, L"Record mini, maxi, and validate"},
                {IDC_POT_PRESENT_LABEL, ControlKind::Static, 0, L""},
                {IDC_POT_PRESENT, ControlKind::Static, 0, L""},
                {IDC_POT_CLOSED_LABEL, ControlKind::Static, 0, L""},
                {IDC_POT_MINI, ControlKind::Static, 0, kNotYet},
                {IDC_POT_RECORD_MINI, ControlKind::PushButton, 0, L"Record mini"},
                {IDC_POT_OPEN_LABEL, ControlKind::Static, 0, L""},
                {IDC_POT_MAXI, ControlKind::Static, 0, kNotYet},
                {IDC_POT_RECORD_MAXI, ControlKind::PushButton, 0, L"Record maxi"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"Validate and exit"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_POT_NOTE_GROUP, ControlKind::GroupBox, 0, L"Calibration note"},
                {IDC_POT_HELP, ControlKind::Static, 0, L"Help"},
            }};
}

plat::DialogTemplate SelfLearningTemplate()
{
    using plat::ControlKind;
    return {IDD_SELF_LEARNING,
            L"Electric motor calibration",
            {
                {IDC_SELF_RECORD_GROUP, ControlKind::GroupBox, 0, L"Record mini, maxi, and validate"},
                {IDC_SELF_PRESENT_LABEL, ControlKind::Static, 0, L"Present motor pot tension value"},
                {IDC_SELF_PRESENT, ControlKind::Static, 0, L""},
                {IDC_SELF_MINI_LABEL, ControlKind::Static, 0, L"Motor minimum position pot tension"},
                {IDC_SELF_MINI, ControlKind::Static, 0, kNotYet},
                {IDC_SELF_MAXI_LABEL, ControlKind::Static, 0, L"Motor maximum position pot tension"},
                {IDC_SELF_MAXI, ControlKind::Static, 0, kNotYet},
                {IDC_SELF_RUN, ControlKind::PushButton, 0, L"Run calibration"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"Validate and exit"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_SELF_NOTE_GROUP, ControlKind::GroupBox, 0, L"Calibration note"},
                {IDC_SELF_HELP, ControlKind::Static, 0, L""},
            }};
}

plat::DialogTemplate VgtTemplate()
{
    using plat::ControlKind;
    return {IDD_VGT,
            L"VGT calibration",
            {
                {IDC_VGT_TYPE_GROUP, ControlKind::GroupBox, 0, L"VGT type"},
                {IDC_VGT_MOTOR, ControlKind::RadioButton, 0, L"VGT controlled by electric motor"},
                {IDC_VGT_VALVE, ControlKind::RadioButton, 0, L"VGT controlled by solenoid valve"},
                {IDC_VGT_RECORD_GROUP, ControlKind::GroupBox, 0, L"Record mini, maxi, and validate"},
                {IDC_VGT_PRESENT_LABEL, ControlKind::Static, 0, L"Present pot tension value"},
                {IDC_VGT_PRESENT, ControlKind::Static, 0, L""},
                {IDC_VGT_MINI_LABEL, ControlKind::Static, 0, L"Minimum position pot tension"},
                {IDC_VGT_MINI, ControlKind::Static, 0, kNotYet},
                {IDC_VGT_MAXI_LABEL, ControlKind::Static, 0, L"Maximum position pot tension"},
                {IDC_VGT_MAXI, ControlKind::Static, 0, kNotYet},
                {IDC_VGT_RUN, ControlKind::PushButton, 0, L"Run calibration"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"Validate and exit"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_VGT_NOTE_GROUP, ControlKind::GroupBox, 0, L"Calibration note"},
                {IDC_VGT_HELP, ControlKind::Static, 0, L""},
            }};
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_NOTE, IDC_REPORT_LIST));
    dialogs.push_back(PotentiometerTemplate());
    dialogs.push_back(SelfLearningTemplate());
    dialogs.push_back(VgtTemplate());
    dialogs.push_back(TickOverBaseTemplate());
    dialogs.push_back(TickOverTemplate());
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
