#include "StringIds.h"
#include "VitControls.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Strategy/TableMapResources.h"

namespace
{

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_MAJOR_ERROR,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
         L"control of speed measurements configurations aborted.\nContact Orvane"},
        {IDS_FORMAT_UNKNOWN,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
         L"table format unknown\nAction canceled"},
        {IDS_NOT_RECEIVED,
         L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
        {IDS_REPORT_TITLE, L"Speed measurement configuration errors"},
        {IDS_CHANNEL_TITLE, L"Speed measurement error configuration"},
        {IDS_NO_DATA, L"NO DATA"},
        {IDS_CONFIGURATION_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                    L"saved:\nSpeed measurement configuration not known by the ECU"},
        {IDS_TABLE_STRUCTURE, L"Unknown configuration table structure"},
        {IDS_MIN_VERTICAL_UNKNOWN, L"Vertical scale variable of minimum speed limit map unknown"},
        {IDS_MIN_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of minimum speed limit map unknown"},
        {IDS_MAX_VERTICAL_UNKNOWN, L"Vertical scale variable of maximum speed limit map unknown"},
        {IDS_MAX_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of maximum speed limit map unknown"},
        {IDS_NEVER, L"   NEVER"},
        {IDS_DISABLED, L"DISABLED"},
    };
    AddCommonTexts(strings);
    AddProtocolTexts(strings);
    return strings;
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(MapScaleTemplate({IDD_MAP_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT,
                                        IDC_VERTICAL_LABEL, IDC_HORIZONTAL_LABEL, IDC_INPUTS_GROUP}));
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_GROUP, IDC_REPORT_LIST));
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &plat::ResourceBundle::TextsOf<Strings>,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}}};
    return &bundle;
}
