#include "DialogResources.h"

#include "CalAffDialog.h"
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

} // namespace

void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(SettingsTemplate());
    dialogs.push_back(MapScaleTemplate({IDD_MAP_SCALE_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT,
                                        IDC_VERTICAL_LABEL, IDC_HORIZONTAL_LABEL, IDC_MAP_INPUTS_GROUP}));
    dialogs.push_back(OrderTemplate());
}

} // namespace vyrpil
