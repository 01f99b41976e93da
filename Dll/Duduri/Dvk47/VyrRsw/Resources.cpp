#include "RswControls.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"

namespace
{

using plat::ControlKind;

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    const std::wstring hysteresis = L"Note that with the ON and OFF state limits, you define an hysteresis "
                                    L"to avoid repeted state changes "
                                    L"when crossing the threasholds.\nThe ON state can be triggered with a "
                                    L"low value limit and OFF state "
                                    L"can be triggered with a high value limit, or vice versa.";
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_MAJOR_ERROR, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                          L"saved:\nHomogeneity "
                          L"control of race switch calibration aborted.\nContact Orvane"},
        {IDS_REPORT_TITLE, L"Race switch configuration errors"},
        {IDS_EDIT_CAPTION, L"Calculated race switch setting"},
        {IDS_ON_GROUP, L"%1 level tuning for ON state"},
        {IDS_OFF_GROUP, L"%1 level tuning for OFF state"},
        {IDS_NOT_RECEIVED, L"Race switch configuration has not been received from the "
                           L"machine\n\nThe setting can not be done yet"},
        {IDS_TABLE_FORMAT_UNKNOWN, L"Race switch configuration not known by the ECU"},
        {IDS_LEVEL_OUT_OF_RANGE, L"Minimum or maximum value of the measurement value is overpassed"},
        {IDS_HELP_ON, L"Select the measurement limit value for ON switch state "
                      L"by approaching with the slider "
                      L"and precising with the spin.\nThe limit is the value "
                      L"outside of which the switch state "
                      L"is ON.\n" +
                          hysteresis},
        {IDS_HELP_OFF, L"Select the measurement limit value for OFF switch state "
                       L"by approaching with the slider "
                       L"and precising with the spin.\nThe limit is the value "
                       L"outside of which the switch state "
                       L"is OFF.\n" +
                           hysteresis},
        {IDS_NOTE, L"For calculated switches, you have to give the values "
                   L"thresholds for ON and OFF state, by using for "
                   L"each one the slider to approach and the spin to be "
                   L"precise.\nSo, you define an hysteresis to avoid "
                   L"repeted state changes when crossing the threasholds.\nThe "
                   L"ON state can be triggered with a low value "
                   L"limit and OFF state can be triggered with a high value "
                   L"limit, or vice versa.\nSo you can choose if "
                   L"the ON state will be set with a high input value and the "
                   L"OFF one lower, or vice versa."},
    };
    AddCommonTexts(strings);
    return strings;
}

void AddLevel(plat::DialogTemplate& dialog, int group, const wchar_t* title, int first, const wchar_t* label)
{
    dialog.controls.push_back({group, ControlKind::GroupBox, 0, title});
    dialog.controls.push_back({first, ControlKind::Trackbar, 0, L""});
    dialog.controls.push_back({first + 1, ControlKind::Spin, 0, L""});
    dialog.controls.push_back({first + 2, ControlKind::Static, 0, L"0"});
    dialog.controls.push_back({first + 3, ControlKind::Static, 0, label});
}

plat::DialogTemplate SwitchTemplate()
{
    plat::DialogTemplate dialog;
    dialog.id = IDD_SWITCH;
    dialog.caption = L"Race switch management";
    dialog.controls.push_back({plat::IDOK, ControlKind::DefPushButton, 0, L"OK"});
    dialog.controls.push_back({plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"});
    dialog.controls.push_back({IDC_SWITCH_GROUP, ControlKind::GroupBox, 0, L"Race switch management"});
    AddLevel(dialog, IDC_ON_GROUP, L"Level for ON state tuning", IDC_ON_TRACKBAR,
             L"Limit switch value outside of which the race state is 'ON'");
    AddLevel(dialog, IDC_OFF_GROUP, L"Level for OFF state tuning", IDC_OFF_TRACKBAR,
             L"Limit switch value outside of which the race state is 'OFF'");
    dialog.controls.push_back({IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration note"});
    dialog.controls.push_back({IDC_NOTE, ControlKind::Static, 0, L"Help"});
    return dialog;
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(SwitchTemplate());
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
