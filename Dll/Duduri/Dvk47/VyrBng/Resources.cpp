#include "BngControls.h"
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
            {IDS_PROTOCOL_MAJOR_ERROR,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
             L"saved:\nHomogeneity control of bang-bang configuration aborted.\nContact Orvane"},
            {IDS_PROTOCOL_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                          L"saved:\nCommand table format unknown\nAction canceled"},
            {IDS_PROTOCOL_REPORT_TITLE, L"Bang-bang configuration errors"},
            {IDS_NO_DATA, L"NO DATA"},
            {IDS_TABLE_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                       L"saved:\nBang-bang configuration not known by the ECU"},
            {IDS_VERTICAL_INPUT_UNKNOWN,
             L"Bang-bang state map verticale scale input data not known by the ECU"},
            {IDS_HORIZONTAL_INPUT_UNKNOWN,
             L"Bang-bang state map horizontal scale input data not known by the ECU"},
            {IDS_TABLE_STRUCTURE, L"Unknown configuration table structure"},
            {IDS_NO_SCALE_INPUT, L"No scales data selected on the bang-bang state map"},
            {IDS_INDEXED_ON_THROTTLE,
             L"Bang-bang state map is indexed on throttle whereas motorised throttle is "
             L"activated"},
            {IDS_VERTICAL_INPUT_INACTIVE,
             L"Bang-Bang is activated but the vertical scale input variable of the "
             L"state map is not active"},
            {IDS_HORIZONTAL_INPUT_INACTIVE,
             L"Bang-Bang is activated but the horizontal scale input variable of "
             L"the state map is not active"},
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
