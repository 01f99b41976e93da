// The editor's templates and texts.
#include "EmgControls.h"
#include "ResourceTexts.h"
#include "StringIds.h"

#include "Framework/Dialogs/PeakHoldForm.h"
#include "Framework/Dialogs/PeakHoldResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace
{

using plat::ControlKind;

std::wstring Ordinal(int i)
{
    static const wchar_t* const kSuffixes[] = {L"st", L"nd", L"rd"};
    return std::to_wstring(i) + (i <= 3 ? kSuffixes[i - 1] : L"th") + L" ignited cylinder";
}

plat::DialogTemplate EditorTemplate()
{
    return {IDD_EDITOR,
            L"ENGINE CONFIGURATION",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_TABS, ControlKind::Tab, 0, L""},
                {IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration note"},
                {IDC_NOTE, ControlKind::Static, 0, L""},
                {IDC_PAGE_AREA, ControlKind::Static, 0, L"Function placement"},
            }};
}

plat::DialogTemplate EnginePageTemplate()
{
    return {IDD_ENGINE_PAGE,
            L"",
            {
                {IDC_ENGINE_GROUP, ControlKind::GroupBox, 0, L"Engine setting"},
                {IDC_CYLINDERS_LABEL, ControlKind::Static, 0, L"Engine cylinder #"},
                {IDC_CYLINDERS, ControlKind::ComboBox, 0, L""},
                {IDC_FLYWHEEL_GROUP, ControlKind::GroupBox, 0, L"Flywheel setting"},
                {IDC_REGULAR_TEETH, ControlKind::RadioButton, plat::WS_GROUP, L"All the same teeth"},
                {IDC_ONE_EXTRA, ControlKind::RadioButton, 0, L"One extra tooth"},
                {IDC_ONE_MISSING, ControlKind::RadioButton, 0, L"One missing tooth"},
                {IDC_TWO_MISSING, ControlKind::RadioButton, 0, L"Two adjoined missing teeth"},
                {IDC_OCCURRENCES_LABEL, ControlKind::Static, 0,
                 L"Number of occurences of the mark on the flywheel"},
                {IDC_OCCURRENCES, ControlKind::ComboBox, 0, L""},
                {IDC_TEETH_LABEL, ControlKind::Static, 0, L"Actual total teeth # on flywheel"},
                {IDC_TEETH, ControlKind::ComboBox, 0, L""},
                {IDC_SYNC_GROUP, ControlKind::GroupBox, 0, L"Synchronization setting"},
                {IDC_SYNC_LABEL, ControlKind::Static, 0, L"Synchronization test minimum RPM (0 to 65535)"},
                {IDC_SYNC_RPM, ControlKind::Edit, 0, L""},
            }};
}

plat::DialogTemplate BanksPageTemplate()
{
    plat::DialogTemplate t{
        IDD_BANKS_PAGE,
        L"",
        {
            {IDC_ANGLES_GROUP, ControlKind::GroupBox, 0, L"Top Dead Centers specific angles setting"},
            {IDC_REGULAR_ANGLES, ControlKind::RadioButton, plat::WS_GROUP,
             L"Regular angle between cylinders"},
            {IDC_SPECIFIC_ANGLES, ControlKind::RadioButton, 0, L"Specific angles"},
        }};
    for (int i = 0; i < 12; ++i)
    {
        t.controls.push_back({0, ControlKind::Static, 0, Ordinal(i + 1)});
        t.controls.push_back({AngleEditId(i), ControlKind::Edit, 0, L""});
        t.controls.push_back({IDC_FIRST_BANK1 + i, ControlKind::RadioButton, plat::WS_GROUP, L"Bank 1"});
        t.controls.push_back({IDC_FIRST_BANK2 + i, ControlKind::RadioButton, 0, L"Bank 2"});
    }
    return t;
}

plat::DialogTemplate PhasesPageTemplate()
{
    plat::DialogTemplate t{
        IDD_PHASES_PAGE,
        L"",
        {
            {IDC_MAIN_GROUP, ControlKind::GroupBox, 0, L"MAIN PHASE (on which engine is synchronized)"},
            {IDC_MAIN_CAMSHAFT, ControlKind::ComboBox, 0, L""},
            {IDC_MAIN_TYPE, ControlKind::ComboBox, 0, L""},
            {IDC_MAIN_MARKS, ControlKind::ComboBox, 0, L""},
            {IDC_MAIN_TOOTH, ControlKind::ComboBox, 0, L""},
        }};
    for (int k = 0; k < 3; ++k)
    {
        t.controls.push_back({IDC_FIRST_AUX_GROUP + k, ControlKind::GroupBox, 0,
                              L"AUXILIARY PHASE " + std::to_wstring(k + 1)});
        t.controls.push_back({IDC_FIRST_AUX_CAMSHAFT + k, ControlKind::ComboBox, 0, L""});
        t.controls.push_back({IDC_FIRST_AUX_MARKS + k, ControlKind::ComboBox, 0, L""});
        t.controls.push_back({IDC_FIRST_AUX_TOOTH + k, ControlKind::ComboBox, 0, L""});
    }
    return t;
}

plat::DialogTemplate IgnitionPageTemplate()
{
    return {IDD_IGNITION_PAGE,
            L"",
            {
                {IDC_IGNITION_GROUP, ControlKind::GroupBox, 0, L"Ignition type setting"},
                {IDC_DISTRIBUTED, ControlKind::RadioButton, plat::WS_GROUP, L"Distributed"},
                {IDC_TWIN_SPARK, ControlKind::RadioButton, 0, L"Twin spark"},
                {IDC_STATIC, ControlKind::RadioButton, 0, L"Static"},
                {IDC_DELAY_GROUP, ControlKind::GroupBox, 0, L"Ignition operation setting"},
                {IDC_DELAY_LABEL, ControlKind::Static, 0, L""},
                {IDC_DELAY, ControlKind::Edit, 0, L""},
            }};
}

plat::DialogTemplate InjectionPageTemplate()
{
    return {IDD_INJECTION_PAGE,
            L"",
            {
                {IDC_RAILS_GROUP, ControlKind::GroupBox, 0, L"Injection rails setting"},
                {IDC_ONE_RAIL, ControlKind::RadioButton, plat::WS_GROUP, L"One rail"},
                {IDC_RAIL_TO_RAIL2, ControlKind::RadioButton, 0, L"Two rails (rail 1 switches to rail 2)"},
                {IDC_RAIL_TO_BOTH, ControlKind::RadioButton, 0, L"Two rails (rail 1 switches to rails 1+2)"},
                {IDC_TYPE_GROUP, ControlKind::GroupBox, 0, L"Injection type setting"},
                {IDC_SEMI_SEQUENTIAL, ControlKind::RadioButton, plat::WS_GROUP, L"Semi sequential injection"},
                {IDC_SEQUENTIAL, ControlKind::RadioButton, 0,
                 L"Sequential injection (sequential and settled on injection end)"},
                {IDC_DIRECT, ControlKind::RadioButton, 0,
                 L"Direct injection (sequential and settled on injection start)"},
                {IDC_OUTPUT_GROUP, ControlKind::GroupBox, 0, L"Injection output setting"},
                {IDC_PEAK_HOLD, ControlKind::CheckBox, 0, L"Peak and hold command enabled"},
                {IDC_PEAK_HOLD_LABEL, ControlKind::Static, 0, L"Peak and hold tuning"},
                {IDC_PEAK_HOLD_TUNING, ControlKind::PushButton, 0, L"Special command"},
            }};
}

} // namespace

void AddEditorTexts(StringTable& strings)
{
    strings.insert(
        strings.end(),
        {
            {IDS_PAGES_FAILED, L"Impossible to create edition dialogs.\nFunction canceled."},
            {IDS_TAB_ENGINE, L"Engine"},
            {IDS_NOTE_ENGINE, L"The number of cylinders, the flywheel and its reference mark, and the "
                              L"engine speed below which the synchronisation is not tested."},
            {IDS_TAB_IGNITION, L"Ignition"},
            {IDS_NOTE_IGNITION, L"The ignition type and the ignition delay."},
            {IDS_TAB_INJECTION, L"Injection"},
            {IDS_NOTE_INJECTION, L"The injection rails, the injection type and the injectors command."},
            {IDS_TAB_PHASES, L"Phases"},
            {IDS_NOTE_PHASES, L"The main phase on which the engine is synchronised and the auxiliary "
                              L"camshaft phases."},
            {IDS_TAB_BANKS, L"Cylinders banks"},
            {IDS_NOTE_BANKS, L"The top dead centre angle and the bank of each ignited cylinder."},
            {IDS_NO_PHASE, L"No phase"},
            {IDS_TYPE_MARKS_POSITION, L"On marks position"},
            {IDS_TYPE_MARKS_STATE, L"On marks state"},
            {IDS_TYPE_REGULAR, L"Regular teeth"},
            {IDS_TYPE_MISSING, L"One missing tooth"},
            {IDS_TYPE_EXTRA, L"One supplementary tooth"},
            {IDS_CAMSHAFT_NAMES + 0, L"Intake bank 1 phase"},
            {IDS_CAMSHAFT_NAMES + 1, L"Exhaust bank 1 phase"},
            {IDS_CAMSHAFT_NAMES + 2, L"Intake bank 2 phase"},
            {IDS_CAMSHAFT_NAMES + 3, L"Exhaust bank 2 phase"},
            {IDS_DELAY_LABEL, L"Ignition delay in microseconds"},
            {IDS_DELAY_TOO_HIGH, L"The Ignition delay is too high"},
            {IDS_ANGLES_NOT_INCREASING, L"The angles between cylinders must no decrease"},
            {IDS_SYNC_RPM_RANGE, L"The RPM synchronization test value must be between 0 and 65535"},
            {IDS_TCDM, L"TCDM"},
            {IDS_HELP_IGNITION_TYPE, L"The ignition type: distributed, twin spark or static, as the ECU "
                                     L"allows it for the number of cylinders."},
            {IDS_HELP_INJECTION_RAILS, L"One rail, or two rails with rail 1 switching to rail 2 or to "
                                       L"rails 1+2."},
            {IDS_HELP_INJECTION_TYPE, L"Semi sequential, sequential or direct injection."},
            {IDS_HELP_PEAK_HOLD, L"The peak duration and the peak and hold levels of the injectors "
                                 L"command."},
            {IDS_HELP_MAIN_PHASE, L"The camshaft and the kind of mark on which the engine is "
                                  L"synchronised, its number of marks and the crankshaft tooth where "
                                  L"the mark is expected."},
            {IDS_HELP_AUX_PHASES, L"The camshafts whose position is measured besides the main phase."},
            {IDS_HELP_IGNITION_DELAY, L"The ignition delay in microseconds."},
            {IDS_HELP_FLYWHEEL_MARK, L"The kind of reference mark of the flywheel, its number of "
                                     L"occurrences and the actual number of teeth."},
            {IDS_HELP_CYLINDERS, L"The number of cylinders of the engine."},
            {IDS_HELP_SYNC_RPM, L"Below this engine speed the ECU does not test the loss of "
                                L"synchronisation."},
            {IDS_HELP_BANKS, L"The bank of each ignited cylinder."},
            {IDS_HELP_ANGLES, L"Regular angles between the cylinders, or the top dead centre angle of "
                              L"each ignited cylinder in degrees."},
        });
    const auto peakHold = PeakHoldStrings(EmgPeakHoldForm());
    strings.insert(strings.end(), peakHold.begin(), peakHold.end());
}

void AddEditorTemplates(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(EditorTemplate());
    dialogs.push_back(EnginePageTemplate());
    dialogs.push_back(BanksPageTemplate());
    dialogs.push_back(PhasesPageTemplate());
    dialogs.push_back(IgnitionPageTemplate());
    dialogs.push_back(InjectionPageTemplate());
    dialogs.push_back(PeakHoldTemplate(EmgPeakHoldForm()));
}
