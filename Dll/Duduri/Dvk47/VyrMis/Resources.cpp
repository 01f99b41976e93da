#include "CutoffDialog.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Resources.h"

namespace
{

using plat::ControlKind;
using namespace vyrmis;

constexpr uint32_t PRODUCT_VERSION = 0x00010000;
constexpr uint32_t ENGLISH_UNICODE = 0x04B00409;

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_NOT_RECEIVED,
         L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
        {IDS_CUTOFF_TITLE, L"Deceleration cutoff setting"},
        {IDS_CUTOFF_NONE, L"NO CUTOFF"},
        {IDS_CUTOFF_INJECTION, L"INJECTION"},
        {IDS_CUTOFF_IGNITION, L"IGNITION"},
        {IDS_CUTOFF_BOTH, L"INJECTION+IGNITION"},
        {IDS_CUTOFF_NOTE,
         L"Select the target of the engine delereration cutoff:\n - On injection (no more injections)\n - On "
         L"ignition (no more sparks)\n - Both injection and ignition (no sparks no injections)\n - No cutoff "
         L"(engine keeps on running at release accelerator pedal)"},
    };
    AddCommonTexts(strings);
    return strings;
}

plat::DialogTemplate CutoffTemplate()
{
    return {IDD_CUTOFF,
            L"Deceleration cutoff setting",
            {
                {IDC_CUTOFF_GROUP, ControlKind::GroupBox, 0, L"Engine deceleration cutoff selection"},
                {IDC_CUTOFF_LABEL, ControlKind::Static, 0, L"Deceleration cutoff type"},
                {IDC_CUTOFF_TYPE, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_CUTOFF_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration note"},
                {IDC_CUTOFF_NOTE, ControlKind::Static, 0, L"Help"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}

plat::ResourceBundle MakeBundle()
{
    plat::ResourceBundle bundle;
    bundle.strings = Strings();
    bundle.dialogs.push_back(CutoffTemplate());
    bundle.version = plat::VersionInfo{PRODUCT_VERSION, 0, {ENGLISH_UNICODE}};
    return bundle;
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = MakeBundle();
    return &bundle;
}
