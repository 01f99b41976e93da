#include "Framework/Strategy/TableMapResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

plat::DialogTemplate MapScaleTemplate(const MapScaleTemplateIds& ids)
{
    using plat::ControlKind;
    return {ids.templateId,
            L"Dialog",
            {
                {ids.group, ControlKind::GroupBox, 0, L"Map scale input data selection"},
                {ids.verticalCombo, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {ids.verticalLabel, ControlKind::Static, 0, L"Map vertical data"},
                {ids.horizontalCombo, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {ids.horizontalLabel, ControlKind::Static, 0, L"Map horizontal data"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}
