#include "MdsControls.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace
{

using plat::ControlKind;

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_MAJOR_ERROR,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
         L"control of supplementary modifications calibration aborted.\nContact Orvane"},
        {IDS_REPORT_TITLE, L"Supplementary modifications configuration errors"},
        {IDS_GROUP_SLOT, L"Supplementary modification #%1 configuration"},
        {IDS_EDIT_CAPTION, L"Supplementary modifications configuration"},
        {IDS_MDS_NOTE,
         L"Each group of engine tuning modification owns its operation maps (injection time, ignition "
         L"advance, "
         L"richness target, ...modification map).\nYou must define which ECU variable will be used to "
         L"activate a "
         L"modification group, and the values limits of this variable in which the modification will be "
         L"activated.\nYou can choose to activate all the modification groups with the same variable (for "
         L"example a rotactor), and select the value that this variable must have (rotactor position) to "
         L"activate one or the other modification group.\nYou can also activate the groups with different "
         L"variables.\nIf you do not want to use a modification group, select 'MODIFICATION NOT ENABLED' in "
         L"the "
         L"list of activation variables."},
        {IDS_LIMITS_CROSSED,
         L"The activation minimum value must not be higher than the activation maximum value"},
        {IDS_GROUP_TAB, L"Modification group"},
        {IDS_CAPTION_GROUP, L"Modification group #%1"},
        {IDS_CAPTION_ACTIVATED, L"activated on \"%1\""},
        {IDS_CAPTION_NOT_ENABLED, L"not enabled"},
        {IDS_TABLE_FORMAT_UNKNOWN,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nRPM "
         L"supplementary modifications configuration not known by the ECU"},
        {IDS_ACTIVATION_UNKNOWN, L"Modification management data not known by the ECU"},
        {IDS_ACTIVATION_LIMITS, L"Error in selected activation values of modification"},
        {IDS_TABLE_STRUCTURE, L"Unknown modifications configuration table structure"},
        {IDS_NOT_ENABLED, L"MODIFICATION NOT ENABLED"},
        {IDS_HELP_VARIABLE,
         L"For the selected group of modification (tab), choose the ECU variable that will control its "
         L"activation.\nThen set the values limits of this variable between which the modification group "
         L"will "
         L"be activated.\nIf you do not want to use a modification group, select 'MODIFICATION NOT ENABLED' "
         L"in "
         L"the list of activation variables."},
        {IDS_HELP_SAME_VARIABLE,
         L"You can choose to enable each group with a different variable, or you can choose to enable all of "
         L"them with the same variable.\nIf this box is checked, all the modification groups will be enabled "
         L"by "
         L"the same variable.\nTo disable a group that you do not need, uncheck first this box, otherwise "
         L"the "
         L"disabling will be done for all the groups."},
        {IDS_HELP_LIMITS,
         L"Once selected the variable which controls the activation of this modification group, set the "
         L"minimum "
         L"and the maximum value of this variable between which the group will be activated.\nTo activate "
         L"the "
         L"group on only one value of this variable, set the minimum and the maximum to the same "
         L"value.\nApproach the values with the slider, and precise them with the spin."},
    };
    AddCommonTexts(strings, {.busyWord = L"calibration"});
    AddProtocolTexts(strings);
    return strings;
}

plat::DialogTemplate GroupsTemplate()
{
    return {IDD_GROUPS,
            L"Suplementary modifications activation setting",
            {
                {IDC_GROUP_TABS, ControlKind::Tab, 0, L""},
                {IDC_ACTIVATION, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_ACTIVATION_LABEL, ControlKind::Static, 0, L"Modification activation variable"},
                {IDC_SAME_VARIABLE, ControlKind::CheckBox, 0, L""},
                {IDC_SAME_VARIABLE_LABEL, ControlKind::Static, 0,
                 L"Same activation variable for all modifications"},
                {IDC_MINIMUM_GROUP, ControlKind::GroupBox, 0, L"Selection of minimum value for activation"},
                {IDC_MINIMUM_VALUE, ControlKind::Static, 0, L""},
                {IDC_MINIMUM_LABEL, ControlKind::Static, 0, L"Minimum value to activate the modification"},
                {IDC_MINIMUM_SPIN, ControlKind::Spin, 0, L""},
                {IDC_MINIMUM_TRACK, ControlKind::Trackbar, 0, L""},
                {IDC_MAXIMUM_GROUP, ControlKind::GroupBox, 0, L"Selection of maximum value for activation"},
                {IDC_MAXIMUM_VALUE, ControlKind::Static, 0, L""},
                {IDC_MAXIMUM_LABEL, ControlKind::Static, 0, L"Maximum value to activate the modification"},
                {IDC_MAXIMUM_SPIN, ControlKind::Spin, 0, L""},
                {IDC_MAXIMUM_TRACK, ControlKind::Trackbar, 0, L""},
                {IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration note"},
                {IDC_NOTE, ControlKind::Static, 0, L""},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(GroupsTemplate());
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
