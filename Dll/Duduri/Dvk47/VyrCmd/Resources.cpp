#include "ActionTexts.h"
#include "DialogResources.h"
#include "DisplayResources.h"
#include "ResourceTexts.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Resources.h"

namespace
{

constexpr uint32_t PRODUCT_VERSION = 0x00040002;
constexpr uint32_t ENGLISH_UNICODE = 0x04B00409;

plat::ResourceBundle MakeBundle()
{
    plat::ResourceBundle bundle;
    AddCommonTexts(bundle.strings);
    AddProtocolTexts(bundle.strings);
    vyrcmd::AddMessageTexts(bundle.strings);
    vyrcmd::AddCodeNameTexts(bundle.strings);
    vyrcmd::AddCodeNoteTexts(bundle.strings);
    vyrcmd::AddDisplayTexts(bundle.strings);
    vyrcmd::AddDialogTexts(bundle.strings);
    vyrcmd::AddActionTexts(bundle.strings);
    bundle.dialogs.push_back(
        ReportTemplate(vyrcmd::IDD_REPORT, vyrcmd::IDC_REPORT_GROUP, vyrcmd::IDC_REPORT_LIST));
    vyrcmd::AddDialogTemplates(bundle.dialogs);
    bundle.version = plat::VersionInfo{PRODUCT_VERSION, 0, {ENGLISH_UNICODE}};
    return bundle;
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = MakeBundle();
    return &bundle;
}
