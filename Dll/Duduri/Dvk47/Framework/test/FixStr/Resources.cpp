#include "StrControls.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Strategy/TableMapResources.h"

namespace
{

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {17014, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nStrategy fixture "
                L"aborted"},
        {17015,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand table format "
         L"unknown\nAction canceled"},
        {17300, L"Strategy fixture errors"},
        {17400, L"Strategy fixture setting"},
        {IDS_NO_DATA, L"NO DATA"},
    };
    AddCommonTexts(strings, {17000, L"calibration"});
    AddProtocolTexts(strings);
    return strings;
}

plat::ResourceBundle Bundle()
{
    plat::ResourceBundle bundle;
    bundle.strings = Strings();
    bundle.dialogs.push_back(
        MapScaleTemplate({IDD_EDIT_INPUTS, IDC_EDIT_VERTICAL, IDC_EDIT_HORIZONTAL, IDC_EDIT_VERTICAL_LABEL,
                          IDC_EDIT_HORIZONTAL_LABEL, IDC_EDIT_GROUP}));
    bundle.dialogs.push_back(
        MapScaleTemplate({IDD_MAP_INPUTS, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL, IDC_MAP_VERTICAL_LABEL,
                          IDC_MAP_HORIZONTAL_LABEL, IDC_MAP_GROUP}));
    bundle.dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_GROUP, IDC_REPORT_LIST));
    bundle.version = plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}};
    return bundle;
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = Bundle();
    return &bundle;
}
