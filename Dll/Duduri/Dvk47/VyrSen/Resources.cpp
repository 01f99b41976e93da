#include "ResourceTexts.h"
#include "SenReports.h"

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
    vyrsen::AddMessageTexts(strings);
    vyrsen::AddCheckTexts(strings);
    vyrsen::AddErrorStateTexts(strings);
    vyrsen::AddInputsDialogTexts(strings);
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(ReportTemplate(vyrsen::REPORT_TEMPLATE, vyrsen::REPORT_GROUP, vyrsen::REPORT_LIST));
    vyrsen::AddDialogTemplates(dialogs);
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
