#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

plat::DialogTemplate ReportTemplate(uint32_t templateId, int groupId, int listId)
{
    using plat::ControlKind;
    return {templateId,
            L"Error configuration report",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"Close"},
                {groupId, ControlKind::GroupBox, 0,
                 L"Incompatible configurations have been found, please, tune again to cancel these errors"},
                {listId, ControlKind::ListView, plat::LVS_REPORT, L""},
            }};
}
