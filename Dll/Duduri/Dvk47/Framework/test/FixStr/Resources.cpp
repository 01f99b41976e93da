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
        {17700, L"NO DATA"},
    };
    AddCommonTexts(strings, {17000, L"calibration"});
    AddProtocolTexts(strings);
    return strings;
}

plat::ResourceBundle Bundle()
{
    plat::ResourceBundle bundle;
    bundle.strings = Strings();
    bundle.dialogs.push_back(MapScaleTemplate({1012, 1022, 1023, 1033, 1035, 1074}));
    bundle.dialogs.push_back(MapScaleTemplate({1010, 1071, 1067, 1075, 1068, 1073}));
    bundle.dialogs.push_back(ReportTemplate(1009, 1000, 1015));
    bundle.version = plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}};
    return bundle;
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = Bundle();
    return &bundle;
}
