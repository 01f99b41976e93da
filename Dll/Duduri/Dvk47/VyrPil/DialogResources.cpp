#include "DialogResources.h"

#include "CalAffDialog.h"
#include "CalCosDialog.h"
#include "CalIniDialog.h"
#include "CalMapDialog.h"
#include "CalOrdDialog.h"

#include "Framework/Strategy/TableMapResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace vyrpil
{
namespace
{

using plat::ControlKind;

const plat::ControlTemplate kOk{plat::IDOK, ControlKind::DefPushButton, 0, L"OK"};
const plat::ControlTemplate kCancel{plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"};

plat::DialogTemplate SettingsTemplate()
{
    return {IDD_MODULE_SETTINGS,
            L"",
            {
                {IDC_TYPE_GROUP, ControlKind::GroupBox, 0, L"Module pilot configuration"},
                {IDC_TYPE, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_TYPE_LABEL, ControlKind::Static, 0, L""},
                {IDC_STANDARD, ControlKind::RadioButton, plat::WS_GROUP, L"Standard coordinate"},
                {IDC_UNSIGNED, ControlKind::RadioButton, 0, L"Unsign transformation"},
                {IDC_HEXADECIMAL, ControlKind::RadioButton, 0, L"Hexadecimal transformation"},
                {IDC_INIT_GROUP, ControlKind::GroupBox, 0, L"Pilot value initialisation"},
                {IDC_MEMORISED, ControlKind::CheckBox, 0, L"Value memorized on ECU switch off"},
                {IDC_FORCED, ControlKind::CheckBox, 0, L"Initialisation of the value forced in the ECU"},
                {IDC_VALUE, ControlKind::Static, plat::SS_RIGHT | plat::SS_SUNKEN, L""},
                {IDC_VALUE_LABEL, ControlKind::Static, 0, L""},
                {IDC_VALUE_TRACKBAR, ControlKind::Trackbar, 0, L""},
                {IDC_VALUE_SPIN, ControlKind::Spin, 0, L""},
                {IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Selected calculation configuration note"},
                {IDC_NOTE, ControlKind::Static, 0, L""},
                kOk,
                kCancel,
            }};
}

plat::DialogTemplate OrderTemplate()
{
    return {
        IDD_CALCULATION_ORDER,
        L"Order of calculation",
        {
            {IDC_ORDER_GROUP, ControlKind::GroupBox, 0, L"Select for each module its calculation ordinal"},
            {IDC_ORDER_LIST, ControlKind::ListView, plat::LVS_REPORT, L""},
            {IDC_ORDER_APPLY, ControlKind::PushButton, 0, L"Apply"},
            kOk,
            kCancel,
        }};
}

plat::DialogTemplate SpecialPasteTemplate()
{
    const uint32_t edit = plat::CBS_DROPDOWN;
    return {IDD_SPECIAL_PASTE,
            L"Pilot module special paste",
            {
                {IDC_PASTE_VARIABLE_GROUP, ControlKind::GroupBox, 0, L"Pilot variable texts"},
                {IDC_PASTE_VARIABLE_HEADING_CHECK, ControlKind::CheckBox, 0, L"Copy Eading"},
                {IDC_PASTE_VARIABLE_HEADING, ControlKind::ComboBox, edit, L""},
                {IDC_PASTE_VARIABLE_COMMENT_CHECK, ControlKind::CheckBox, 0, L"Copy Comment"},
                {IDC_PASTE_VARIABLE_COMMENT, ControlKind::ComboBox, edit, L""},
                {IDC_PASTE_MAP_GROUP, ControlKind::GroupBox, 0, L"Pilot map texts"},
                {IDC_PASTE_MAP_HEADING_CHECK, ControlKind::CheckBox, 0, L"Copy Eading"},
                {IDC_PASTE_MAP_HEADING, ControlKind::ComboBox, edit, L""},
                {IDC_PASTE_MAP_COMMENT_CHECK, ControlKind::CheckBox, 0, L"Copy Comment"},
                {IDC_PASTE_MAP_COMMENT, ControlKind::ComboBox, edit, L""},
                {IDC_PASTE_CONFIGURATION_GROUP, ControlKind::GroupBox, 0, L"Pilot module configuration"},
                {IDC_PASTE_CONFIGURATION, ControlKind::CheckBox, 0, L"Copy Configuration and map"},
                {IDC_PASTE_TYPE, ControlKind::Static, plat::SS_SUNKEN, L""},
                {IDC_PASTE_TYPE_LABEL, ControlKind::Static, 0, L"Configuration type"},
                {IDC_PASTE_INIT, ControlKind::CheckBox, 0, L"Copy initialisation type"},
                {IDC_PASTE_INIT_MODE, ControlKind::Static, plat::SS_SUNKEN, L""},
                {IDC_PASTE_INIT_LABEL, ControlKind::Static, 0,
                 L"Initialisation type type (initialisation or memorisation)"},
                {IDC_PASTE_VERTICAL, ControlKind::CheckBox, 0, L"Copy vertical variable type"},
                {IDC_PASTE_VERTICAL_TEXT, ControlKind::Static, plat::SS_SUNKEN, L""},
                {IDC_PASTE_VERTICAL_LABEL, ControlKind::Static, 0, L"Map vertical scale input variable"},
                {IDC_PASTE_HORIZONTAL, ControlKind::CheckBox, 0, L"Copy horizontal variable type"},
                {IDC_PASTE_HORIZONTAL_TEXT, ControlKind::Static, plat::SS_SUNKEN, L""},
                {IDC_PASTE_HORIZONTAL_LABEL, ControlKind::Static, 0, L"Map horizontal scale input variable"},
                kOk,
                kCancel,
            }};
}

// No Cancel button: the system menu and Escape cancel.
plat::DialogTemplate ReinitialisationTemplate()
{
    return {IDD_REINITIALISATION,
            L"Pilot modules values initialisation",
            {
                {IDC_REINIT_GROUP, ControlKind::GroupBox, 0,
                 L"Select modules that will have memorisation value reinitialised"},
                {IDC_REINIT_LIST, ControlKind::ListView, plat::LVS_REPORT | plat::LVS_SHOWSELALWAYS, L""},
                {IDC_REINIT_EXECUTE_GROUP, ControlKind::GroupBox, 0, L"Select and execute"},
                {IDC_REINIT_YES_ALL_OK, ControlKind::PushButton, 0, L"YES to all and OK"},
                {IDC_REINIT_NO_ALL_OK, ControlKind::PushButton, 0, L"NO to all and OK"},
                {IDC_REINIT_SELECT_GROUP, ControlKind::GroupBox, 0, L"Select then execute"},
                {IDC_REINIT_YES_ALL, ControlKind::PushButton, 0, L"Yes to all"},
                {IDC_REINIT_NO_ALL, ControlKind::PushButton, 0, L"No to all"},
                {IDC_REINIT_YES_SELECTED, ControlKind::PushButton, 0, L"Yes to selected"},
                {IDC_REINIT_NO_SELECTED, ControlKind::PushButton, 0, L"No to selected"},
                {IDC_REINIT_TOGGLE, ControlKind::PushButton, 0, L"Toggle selected"},
                kOk,
            }};
}

} // namespace

void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(SettingsTemplate());
    dialogs.push_back(MapScaleTemplate({IDD_MAP_SCALE_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT,
                                        IDC_VERTICAL_LABEL, IDC_HORIZONTAL_LABEL, IDC_MAP_INPUTS_GROUP}));
    dialogs.push_back(OrderTemplate());
    dialogs.push_back(SpecialPasteTemplate());
    dialogs.push_back(ReinitialisationTemplate());
}

} // namespace vyrpil
