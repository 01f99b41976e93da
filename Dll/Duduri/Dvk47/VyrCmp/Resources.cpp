#include "CmpControls.h"
#include "StringIds.h"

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
             L"control of complementary commands configurations aborted.\nContact Orvane"},
            {IDS_FORMAT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
             L"table format unknown\nAction canceled"},
            {IDS_COMMAND, L"Complementary command"},
            {IDS_REPORT_TITLE, L"Complementary commands configuration errors"},
            {IDS_NO_DATA, L"NO DATA"},
            {IDS_TABLE_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                       L"saved:\nComplementary command configuration not known by the ECU"},
            {IDS_VERTICAL_INPUT_UNKNOWN,
             L"Complementary command map verticale scale input data not known by the ECU"},
            {IDS_HORIZONTAL_INPUT_UNKNOWN,
             L"Complementary command map horizontal scale input data not known by the ECU"},
            {IDS_TABLE_STRUCTURE, L"Unknown configuration table structure"},
            {IDS_STATE_ERROR, L"Error or unknown configuration"},
            {IDS_STATE_ACTIVATED, L"Configuration activated"},
            {IDS_STATE_NOT_ACTIVATED, L"Configuration not activated"},
            {IDS_SHOW_LET, L"     LET"},
            {IDS_SHOW_CUT, L"     CUT"},
            {IDS_SHOW_FREEZE, L"  FREEZE"},
            {IDS_SHOW_ERROR, L"  ERROR+"},
            {IDS_SHOW_STABLE, L"->STABLE"},
            {IDS_SHOW_TO_LET, L"   ->LET"},
            {IDS_SHOW_TO_CUT, L"   ->CUT"},
            {IDS_SHOW_TO_FREEZE, L"->FREEZE"},
        });
    AddCommonTexts(strings);
    AddProtocolTexts(strings);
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
    static const plat::ResourceBundle bundle{.makeStrings = &AddStrings,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}}};
    return &bundle;
}
