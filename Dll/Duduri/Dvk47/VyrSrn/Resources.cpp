#include "SrnControls.h"
#include "StringIds.h"

#include "Framework/Dialogs/WarningPicture.h"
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
            {IDS_TUNING_TITLE + 0, L"Top Dead Center Reference tuning"},
            {IDS_TUNING_TITLE + 1, L"Bank 1 intake camshaft Reference tuning"},
            {IDS_TUNING_TITLE + 2, L"Bank 1 exhaust camshaft Reference tuning"},
            {IDS_TUNING_TITLE + 3, L"Bank 2 intake camshaft Reference tuning"},
            {IDS_TUNING_TITLE + 4, L"Bank 2 exhaust camshaft Reference tuning"},
            {IDS_REPORT_CAPTION, L"RPM sensors configuration errors"},
            {IDS_TABLE_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                L"saved:\nUnknown sensor configuration structure"},
            {IDS_NO_CONFIGURATION, L"No sensor configuration selected"},
            {IDS_MANY_CONFIGURATIONS, L"Many sensor configurations selected together"},
            {IDS_CONFIGURATION_NOT_KNOWN, L"Sensor configuration not known by the ECU"},
            {IDS_HELP_TYPE, L"The ECU can give you the choice between Hall effect and inductive "
                            L"sensors.\nSelect the type following the engine equipment."},
            {IDS_HELP_ADVANCE,
             L"Fixed ignition advance is very usefull to tune the TDC mark.\nYou are certain that the "
             L"advance "
             L"given by the ECU is the one you set here, whatever can be the result of the base and "
             L"corrections ignition maps.\nSo you can verify you perfectly get the correct advance with a "
             L"stroboscopic light:\nYou must obtain this fixed advance by tuning the TDC mark angle."},
            {IDS_HELP_TDC,
             L"First approch the TDC mark advance with the slider,\nthen tune it finer with the "
             L"strong spin,\nfinally, if you need it, use the weak spin.\nPress OK when the "
             L"tuning is fine.\nThe ECU records it and releases fixed ignition."},
            {IDS_HELP_CAMSHAFT,
             L"First approch the camshaft phase mark advance with the slider,\nthen tune it "
             L"finer with the strong spin,\nfinally, if you need it, use the weak spin.\nPress "
             L"OK when the tuning is fine."},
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

// The controls both reference tuning templates share, under each one's ids.
struct TuningIds
{
    int group, slider, degrees, coarse, hundredths, fine, degreesLabel, fractionLabel;
    const wchar_t* groupText;
};

std::vector<plat::ControlTemplate> TuningControls(const TuningIds& ids)
{
    using plat::ControlKind;
    return {
        {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
        {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
        {ids.group, ControlKind::GroupBox, 0, ids.groupText},
        {ids.slider, ControlKind::Trackbar, 0, L""},
        {ids.degrees, ControlKind::Static, 0, L""},
        {ids.coarse, ControlKind::Spin, 0, L""},
        {ids.hundredths, ControlKind::Static, 0, L""},
        {ids.fine, ControlKind::Spin, 0, L""},
        {ids.degreesLabel, ControlKind::Static, 0, L"Degrees"},
        {ids.fractionLabel, ControlKind::Static, 0, L"and degree fraction"},
    };
}

plat::DialogTemplate CamshaftTuningTemplate()
{
    return {IDD_CAM_TUNING, L"",
            TuningControls({IDC_CAM_GROUP, IDC_CAM_SLIDER, IDC_CAM_DEGREES, IDC_CAM_COARSE,
                            IDC_CAM_HUNDREDTHS, IDC_CAM_FINE, IDC_CAM_DEGREES_LABEL, IDC_CAM_FRACTION_LABEL,
                            L"Advance of the camshaft mark compared with the phase reference in degrees and "
                            L"fractions"})};
}

plat::DialogTemplate TdcTuningTemplate()
{
    using plat::ControlKind;
    plat::DialogTemplate tdc{
        IDD_TDC_TUNING, L"",
        TuningControls(
            {IDC_TDC_GROUP, IDC_TDC_SLIDER, IDC_TDC_DEGREES, IDC_TDC_COARSE, IDC_TDC_HUNDREDTHS, IDC_TDC_FINE,
             IDC_TDC_DEGREES_LABEL, IDC_TDC_FRACTION_LABEL,
             L"Advance of the flywheel TDC mark compared with the engine TDC in degrees and fractions"})};
    tdc.controls.insert(
        tdc.controls.end(),
        {
            {IDC_TDC_ADVANCE_GROUP, ControlKind::GroupBox, 0, L"Fixed ignition advance setting"},
            {IDC_TDC_ADVANCE, ControlKind::Static, 0, L""},
            {IDC_TDC_ADVANCE_SPIN, ControlKind::Spin, 0, L""},
            {IDC_TDC_ADVANCE_NOTE, ControlKind::Static, 0,
             L"To tune Top Dead Center Reference, set a fixed ignition advance value"},
        });
    return tdc;
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_NOTE, IDC_REPORT_LIST));
    dialogs.push_back(TypeTemplate());
    dialogs.push_back(CamshaftTuningTemplate());
    dialogs.push_back(TdcTuningTemplate());
}

void AddBinaries(std::vector<plat::BinaryResource>& binaries)
{
    binaries.push_back(WarningPictureResource(IDC_TYPE_PICTURE));
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &AddStrings,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}},
                                             .makeBinaries = &AddBinaries};
    return &bundle;
}
