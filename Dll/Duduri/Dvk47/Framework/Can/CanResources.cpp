#include "Framework/Can/CanResources.h"

#include "Framework/Can/CanBusTypeDialog.h"
#include "Framework/Can/CanEditorDialog.h"
#include "Framework/Can/CanTexts.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace
{

// The report's explanation and list.
constexpr int IDC_REPORT_NOTE = 1000;
constexpr int IDC_REPORT_LIST = 1001;

} // namespace

plat::DialogTemplate CanEditorTemplate(uint32_t templateId, const std::wstring& busLabel,
                                       const std::wstring& busGroup)
{
    using plat::ControlKind;
    const uint32_t list = plat::CBS_DROPDOWNLIST;
    return {templateId,
            L"Machine",
            {
                {IDC_CAN_BUS_GROUP, ControlKind::GroupBox, 0, busGroup},
                {IDC_CAN_BUS_LABEL, ControlKind::Static, 0, busLabel},
                {IDC_CAN_BUS_TYPE, ControlKind::ComboBox, list, L""},
                {IDC_CAN_FRAME_COUNT_LABEL, ControlKind::Static, 0, L"Number of frames"},
                {IDC_CAN_FRAME_COUNT, ControlKind::ComboBox, list, L""},
                {IDC_CAN_FRAMES, ControlKind::Tab, 0, L""},
                {IDC_CAN_ID_GROUP, ControlKind::GroupBox, 0, L"Frame identifier"},
                {IDC_CAN_ID, ControlKind::Edit, 0, L""},
                {IDC_CAN_ID_LABEL, ControlKind::Static, 0,
                 L"Hexadecimal frame identifier (min 007,  max 07FF if 11 bits or 1FFFFFFF if 29 bits)"},
                {IDC_CAN_LONG_ID, ControlKind::CheckBox, 0, L"29 bits identifier"},
                {IDC_CAN_DIRECTION_GROUP, ControlKind::GroupBox, 0, L"Frame transmission characteristics"},
                {IDC_CAN_EMISSION, ControlKind::RadioButton, 0, L"Emission"},
                {IDC_CAN_RECEPTION, ControlKind::RadioButton, 0, L"Reception"},
                {IDC_CAN_PERIOD, ControlKind::Edit, 0, L""},
                {IDC_CAN_PERIOD_LABEL, ControlKind::Static, 0,
                 L"Emission period in milliseconds (from 10 to 60000)"},
                {IDC_CAN_VARIABLES_GROUP, ControlKind::GroupBox, 0, L"Frame Variables"},
                {IDC_CAN_SLOT_COUNT_LABEL, ControlKind::Static, 0, L"Number of Variables in the frame"},
                {IDC_CAN_SLOT_COUNT, ControlKind::ComboBox, list, L""},
                {IDC_CAN_SLOTS, ControlKind::Tab, 0, L""},
                {IDC_CAN_VARIABLE_LABEL, ControlKind::Static, 0, L"Transmitted Variable"},
                {IDC_CAN_VARIABLE, ControlKind::ComboBox, list, L""},
                {IDC_CAN_VALUE_LABEL, ControlKind::Static, 0, L"Constant value to emit"},
                {IDC_CAN_VALUE, ControlKind::Edit, 0, L""},
                {IDC_CAN_LSB_LABEL, ControlKind::Static, 0, L"Variable LSB position"},
                {IDC_CAN_LSB, ControlKind::ComboBox, list, L""},
                {IDC_CAN_MSB_LABEL, ControlKind::Static, 0, L"Variable MSB position"},
                {IDC_CAN_MSB, ControlKind::ComboBox, list, L""},
                {IDC_CAN_NOTE_GROUP, ControlKind::GroupBox, 0, L"Calibration note"},
                {IDC_CAN_NOTE, ControlKind::Static, 0, L"Help"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}

plat::DialogTemplate CanBusTypeTemplate(uint32_t templateId, const std::wstring& busGroup)
{
    using plat::ControlKind;
    return {templateId,
            L"Machine",
            {
                {IDC_CAN_TYPE_GROUP, ControlKind::GroupBox, 0, busGroup},
                {IDC_CAN_TYPE, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_CAN_TYPE_LABEL, ControlKind::Static, 0, L"Selected CAN bus configuration"},
                {IDC_CAN_TYPE_NOTE_GROUP, ControlKind::GroupBox, 0, L"Calibration note"},
                {IDC_CAN_TYPE_NOTE, ControlKind::Static, 0, L"Help"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}

void AddCanDialogs(std::vector<plat::DialogTemplate>& dialogs, const CanProfile& profile,
                   const CanWording& wording)
{
    dialogs.push_back(ReportTemplate(profile.reportTemplate, IDC_REPORT_NOTE, IDC_REPORT_LIST));
    dialogs.push_back(CanBusTypeTemplate(profile.busTypeTemplate, wording.busGroup));
    dialogs.push_back(CanEditorTemplate(profile.editorTemplate, wording.busLabel, wording.busGroup));
}

plat::ResourceBundle CanBundle(void (*makeStrings)(plat::ResourceBundle::StringTable&),
                               void (*makeDialogs)(std::vector<plat::DialogTemplate>&))
{
    plat::ResourceBundle bundle;
    bundle.makeStrings = makeStrings;
    bundle.makeDialogs = makeDialogs;
    bundle.version = plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}};
    return bundle;
}
