#include "EmgControls.h"
#include "ResourceTexts.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Strategy/TableMapResources.h"

namespace
{

StringTable Strings()
{
    StringTable strings{
        {IDS_MAJOR_ERROR, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nEngine "
                          L"management homogeneity control aborted.\nContact Orvane"},
        {IDS_EDITOR_CAPTION, L"Engine management configuration"},
        {IDS_FORMAT_UNKNOWN,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
         L"table format unknown\nAction canceled"},
        {IDS_NOT_RECEIVED,
         L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
        {IDS_FLYWHEEL_WRITING,
         L"The flywheel description tables are being automatically updated\nWait for some "
         L"seconds and try again to run this configuration function"},
        {IDS_MAP_CAPTION, L"Map scale data selection (rail "},
        {IDS_REPORT_CAPTION, L"Engine configuration errors"},
        {IDS_NO_DATA, L"NO DATA"},
    };
    AddCommonTexts(strings);
    AddCheckTexts(strings);
    AddEditorTexts(strings);
    return strings;
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_NOTE, IDC_REPORT_LIST));
    dialogs.push_back(MapScaleTemplate({IDD_MAP_SCALES, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL,
                                        IDC_MAP_VERTICAL_LABEL, IDC_MAP_HORIZONTAL_LABEL, IDC_MAP_GROUP}));
    AddEditorTemplates(dialogs);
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
