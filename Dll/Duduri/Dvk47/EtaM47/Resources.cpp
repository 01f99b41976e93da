#include "ResourceTexts.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Resources.h"

namespace
{

using plat::ControlKind;
using namespace etam47;

constexpr uint32_t PRODUCT_VERSION = 0x00040002;
constexpr uint32_t ENGLISH_UNICODE = 0x04B00409;

plat::DialogTemplate DisplayTemplate(uint32_t id, int groupId, const wchar_t* group, int listId)
{
    return {id,
            L"Machine",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {groupId, ControlKind::GroupBox, 0, group},
                {listId, ControlKind::ListView, plat::LVS_REPORT, L""},
            }};
}

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    AddCommonTexts(strings);
    AddRowTexts(strings);
    AddCommandTexts(strings);
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(DisplayTemplate(IDD_CONFIGURATION, IDC_CONFIGURATION_GROUP, L"Engine configuration",
                                      IDC_CONFIGURATION_LIST));
    dialogs.push_back(DisplayTemplate(IDD_TUNING_LIST, IDC_TUNING_GROUP, L"Tuning datas", IDC_TUNING_LIST));
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &AddStrings,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{PRODUCT_VERSION, 0, {ENGLISH_UNICODE}}};
    return &bundle;
}
