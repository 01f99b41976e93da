#include "ResourceTexts.h"
#include "ScaleDialogs.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace vyrsen
{

namespace
{

using plat::ControlKind;

plat::DialogTemplate ScaleTemplate()
{
    return {
        IDD_SCALE,
        L"Dialog",
        {
            {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
            {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            {IDC_SCALE_GROUP, ControlKind::GroupBox, 0, L"Map scale input data selection"},
            {IDC_SCALE_VERTICAL_LABEL, ControlKind::Static, 0, L"Map vertical data"},
            {IDC_SCALE_VERTICAL, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
            {IDC_SCALE_HORIZONTAL_LABEL, ControlKind::Static, 0, L"Map horizontal data"},
            {IDC_SCALE_HORIZONTAL, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST | plat::WS_DISABLED, L""},
        }};
}

} // namespace

void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(ScaleTemplate());
    dialogs.push_back(InputsTemplate());
}

} // namespace vyrsen
