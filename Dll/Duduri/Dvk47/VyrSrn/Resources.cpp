#include "SrnControls.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"

namespace
{

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    strings.insert(
        strings.end(),
        {
            {IDS_MAJOR_ERROR,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
             L"control of RPM sensors calibrations aborted.\nContact Orvane"},
            {IDS_FORMAT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nSensor "
             L"configuration table format unknown\nAction canceled"},
            {IDS_TYPE_TITLE + 0, L"RPM sensor configuration"},
            {IDS_TYPE_TITLE + 1, L"Bank 1 intake camshaft sensor configuration"},
            {IDS_TYPE_TITLE + 2, L"Bank 1 exhaust camshaft sensor configuration"},
            {IDS_TYPE_TITLE + 3, L"Bank 2 intake camshaft sensor configuration"},
            {IDS_TYPE_TITLE + 4, L"Bank 2 exhaust camshaft sensor configuration"},
            {IDS_REPORT_CAPTION, L"RPM sensors configuration errors"},
            {IDS_TABLE_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                L"saved:\nUnknown sensor configuration structure"},
            {IDS_NO_CONFIGURATION, L"No sensor configuration selected"},
            {IDS_MANY_CONFIGURATIONS, L"Many sensor configurations selected together"},
            {IDS_CONFIGURATION_NOT_KNOWN, L"Sensor configuration not known by the ECU"},
            {IDS_HELP_TYPE, L"The ECU can give you the choice between Hall effect and inductive "
                            L"sensors.\nSelect the type following the engine equipment."},
            {IDS_TYPE_WARNING,
             L"WARNING:\nThe ECU does not work the same with inductive and Hall sensors.\n- With an "
             L"inductive sensor, it looks at the falling edges of the teeth.\n- With an Hall sensor, it "
             L"looks at the rising edges of the teeth."},
            {IDS_TYPE_TDC_CONSEQUENCE,
             L"THE CONSEQUENCE IS A TUNING MODIFICATION OF TOP DEAD CENTER MARK IF YOU USE AN HALL "
             L"EFFECT SENSOR.\n\nMore, if you upgrade Top Dead Center Reference from a Mirelta4 Calibset "
             L"with a system version older than V500, and if you use an Hall effect RPM or phase sensor, "
             L"you absolutely have to verify and certainly tune again your Top Dead Center Reference to "
             L"avoid engine breaking, EVEN IF THE ENGINE WAS ALREADY RUNNING WITH AN HALL EFFECT SENSOR "
             L"WITHIN THE OLD MIRELTA4 VERSION."},
            {IDS_TYPE_CONSEQUENCE, L"THE CONSEQUENCE IS A TUNING MODIFICATION OF TOP DEAD CENTER MARK IF "
                                   L"YOU USE AN HALL EFFECT SENSOR OR AN INDUCTIVE SENSOR, to avoid engine "
                                   L"breaking."},
        });
    AddCommonTexts(strings);
    AddProtocolTexts(strings);
}

plat::DialogTemplate TypeTemplate()
{
    using plat::ControlKind;
    return {IDD_TYPE,
            L"Sensor name",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_TYPE_GROUP, ControlKind::GroupBox, 0, L"Sensor configuration"},
                {IDC_TYPE_INDUCTIVE, ControlKind::RadioButton, 0, L"Inductive sensor"},
                {IDC_TYPE_HALL, ControlKind::RadioButton, 0, L"Hall effect sensor"},
                {IDC_TYPE_PICTURE, ControlKind::Static, 0, L""},
                {IDC_TYPE_WARNING, ControlKind::Static, 0, L"Warning"},
                {IDC_TYPE_TUNING, ControlKind::Static, 0, L"Tuning"},
            }};
}

plat::ResourceBundle Bundle()
{
    plat::ResourceBundle bundle;
    bundle.makeStrings = &AddStrings;
    bundle.dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_NOTE, IDC_REPORT_LIST));
    bundle.dialogs.push_back(TypeTemplate());
    bundle.version = plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}};
    return bundle;
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = Bundle();
    return &bundle;
}
