#include "PmfControls.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Strategy/TableMapResources.h"

namespace
{

std::vector<std::pair<uint32_t, std::wstring>> ImportTexts()
{
    return {
        {IDS_MAPS_KEPT,
         L"DANGEROUS OPERATION:\nThese maps of the fuel pressure PID have been modified by the data "
         L"importation:"},
        {IDS_MAPS_KEPT_END,
         L"VERIFY that the horizontal scale input variables of these two maps are compatible "
         L"with the new values of these maps."},
        {IDS_DIFFERENTIAL_MAP_KEPT, L"DANGEROUS OPERATION:\nThe\n- Differential map\nof the fuel pressure "
                                    L"PID has been modified by the data "
                                    L"importation.\nVERIFY that the horizontal scale input variable of this "
                                    L"map is compatible with the new "
                                    L"values of this maps."},
        {IDS_INTEGRAL_MAP_KEPT,
         L"DANGEROUS OPERATION:\nThe\n- Integral map\nof the fuel pressure PID has been modified by the data "
         L"importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the "
         L"new "
         L"values of this maps."},
        {IDS_INPUTS_KEPT,
         L"DANGEROUS OPERATION:\nThe horizontal scale input variables of these maps of the fuel "
         L"pressure PID have been modified by the data importation:"},
        {IDS_INPUTS_KEPT_END,
         L"VERIFY that the values of these maps are compatible with these new input variables."},
        {IDS_DIFFERENTIAL_INPUT_KEPT,
         L"DANGEROUS OPERATION:\nThe horizontal scale input variable of the\n- Differential map\nof the fuel "
         L"pressure PID has been modified by the data importation.\nVERIFY that the values of this map are "
         L"compatible with this new input variable."},
        {IDS_INTEGRAL_INPUT_KEPT, L"DANGEROUS OPERATION:\nThe horizontal scale input variable of "
                                  L"the\nIntegral map\nof the fuel pressure "
                                  L"PID has been modified by the data importation.\nVERIFY that the values "
                                  L"of this map are compatible with "
                                  L"this new input variable."},
        {IDS_MAPS_REFUSED,
         L"DANGEROUS OPERATION:\nThe data importation has tried to modify these maps of the fuel "
         L"pressure PID:"},
        {IDS_MAPS_REFUSED_END, L"The modification of these maps has been refused because the fuel pressure "
                               L"management is not validated."},
        {IDS_DIFFERENTIAL_MAP_REFUSED, L"DANGEROUS OPERATION:\nThe data importation has tried to modify "
                                       L"the\n- Differential map\nof the fuel "
                                       L"pressure PID.\nThe modification of this map has been refused "
                                       L"because the fuel pressure management is "
                                       L"not validated."},
        {IDS_INTEGRAL_MAP_REFUSED,
         L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Integral map\nof the fuel "
         L"pressure PID.\nThe modification of this map has been refused because the fuel pressure management "
         L"is "
         L"not validated."},
        {IDS_INPUTS_REFUSED,
         L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale "
         L"input variables of these maps of the fuel pressure PID:"},
        {IDS_INPUTS_REFUSED_END, L"These new input variables have been refused because the fuel pressure "
                                 L"management is not validated."},
        {IDS_DIFFERENTIAL_INPUT_REFUSED, L"DANGEROUS OPERATION:\nThe data importation has tried to modify "
                                         L"the horizontal scale input variable of "
                                         L"the\n- Differential map\nof the fuel pressure PID.\nThis new "
                                         L"input variable has been refused because "
                                         L"the fuel pressure management is not validated."},
        {IDS_INTEGRAL_INPUT_REFUSED, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the "
                                     L"horizontal scale input variable of "
                                     L"the\n- Integral map\nof the fuel pressure PID.\nThis new input "
                                     L"variable has been refused because the "
                                     L"fuel pressure management is not validated."},
        {IDS_LIST_DIFFERENTIAL, L"- Differential"},
        {IDS_LIST_INTEGRAL, L"- Integral"},
    };
}

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_PROTOCOL_MAJOR_ERROR, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                   L"saved:\nHomogeneity control of Fuel "
                                   L"pressure calibration aborted.\nContact Orvane"},
        {IDS_PROTOCOL_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                      L"saved:\nConfig table format unknown\nAction canceled"},
        {IDS_PROTOCOL_REPORT_TITLE, L"Fuel pressure configuration errors"},
        {IDS_TABLE_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                   L"saved:\nFuel pressure configuration not known by the ECU"},
        {IDS_TABLE_STRUCTURE, L"Unknown fuel pressure configuration table structure"},
        {IDS_DIFFERENTIAL_INPUT_UNKNOWN,
         L"Horizontal scale input variable of fuel pressure PID Differential map not known by the ECU"},
        {IDS_INTEGRAL_INPUT_UNKNOWN,
         L"Horizontal scale input variable of fuel pressure PID Integral map not known by the ECU"},
    };
    for (auto& text : ImportTexts())
        strings.push_back(std::move(text));
    AddCommonTexts(strings, {.busyWord = L"calibration"});
    AddProtocolTexts(strings);
    return strings;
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
    static const plat::ResourceBundle bundle{.makeStrings = &plat::ResourceBundle::TextsOf<Strings>,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}}};
    return &bundle;
}
