#include "DialogResources.h"
#include "PilReport.h"
#include "ResourceTexts.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Resources.h"

namespace
{

constexpr uint32_t PRODUCT_VERSION = 0x00040002;
constexpr uint32_t ENGLISH_UNICODE = 0x04B00409;

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    AddCommonTexts(strings);
    vyrpil::AddMessageTexts(strings);
    vyrpil::AddCheckTexts(strings);
    vyrpil::AddDescriptionTexts(strings);
    vyrpil::AddDialogTexts(strings);
    vyrpil::AddPasteDialogTexts(strings);
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(ReportTemplate(vyrpil::IDD_REPORT, vyrpil::IDC_REPORT_GROUP, vyrpil::IDC_REPORT_LIST));
    vyrpil::AddDialogTemplates(dialogs);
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
