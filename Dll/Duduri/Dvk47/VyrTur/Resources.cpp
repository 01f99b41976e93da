#include "StringIds.h"
#include "TurControls.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Strategy/TableMapResources.h"

namespace
{

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    strings.insert(
        strings.end(),
        {
            {IDS_MAJOR_ERROR,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
             L"control of turbo configurations aborted.\nContact Orvane"},
            {IDS_FORMAT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
             L"table format unknown\nAction canceled"},
            {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting "
                               L"can not be done yet"},
            {IDS_REPORT_CAPTION, L"Turbo packs configuration errors"},
            {IDS_PACK_CAPTION, L"Turbo management pack configuration"},
            {IDS_NO_DATA, L"NO DATA"},
            {IDS_LAYOUT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nTurbo "
             L"configuration not known by the ECU"},
            {IDS_DIRECTORY_WRONG, L"Unknown configuration table structure"},
            {IDS_INPUT_UNKNOWN + 0, L"Vertical scale variable of management mode map unknown"},
            {IDS_INPUT_UNKNOWN + 1, L"Horizontal scale variable of management mode map unknown"},
            {IDS_INPUT_UNKNOWN + 2, L"Vertical scale variable of integration reset map unknown"},
            {IDS_INPUT_UNKNOWN + 3, L"Horizontal scale variable of integration reset map unknown"},
            {IDS_INPUT_UNKNOWN + 4, L"Vertical scale variable of rpm target map unknown"},
            {IDS_INPUT_UNKNOWN + 5, L"Horizontal scale variable of rpm target map unknown"},
            {IDS_INPUT_UNKNOWN + 6, L"Vertical scale variable of pressure target map unknown"},
            {IDS_INPUT_UNKNOWN + 7, L"Horizontal scale variable of pressure target map unknown"},
            {IDS_INPUT_UNKNOWN + 8, L"Vertical scale variable of RCO limit map unknown"},
            {IDS_INPUT_UNKNOWN + 9, L"Horizontal scale variable of RCO limit map unknown"},
        });
    AddCommonTexts(strings);
    AddProtocolTexts(strings);
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(MapScaleTemplate({IDD_MAP_INPUTS, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL,
                                        IDC_MAP_VERTICAL_LABEL, IDC_MAP_HORIZONTAL_LABEL, IDC_MAP_GROUP}));
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_NOTE, IDC_REPORT_LIST));
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &AddStrings,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}}};
    return &bundle;
}
