#include "DialogResources.h"

#include "CalAffDialog.h"
#include "CalCtoDialog.h"
#include "CalMapDialog.h"
#include "DialogTexts.h"

#include "Framework/Dialogs/PeakHoldForm.h"
#include "Framework/Dialogs/PeakHoldResources.h"
#include "Framework/Strategy/TableMapResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace vyrcmd
{
namespace
{

using plat::ControlKind;

const plat::ControlTemplate kOk{plat::IDOK, ControlKind::DefPushButton, 0, L"OK"};
const plat::ControlTemplate kCancel{plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"};

plat::ControlTemplate DropList(int id)
{
    return {id, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""};
}

plat::DialogTemplate OutputConfigurationTemplate()
{
    return {IDD_OUTPUT_CONFIGURATION,
            L"",
            {
                {IDC_SETTINGS_GROUP, ControlKind::GroupBox, 0, L"Command settings"},
                {IDC_ON_OFF_TYPES_LABEL, ControlKind::Static, 0, L"On-Off commands types"},
                DropList(IDC_ON_OFF_TYPES),
                {IDC_PWM_TYPES_LABEL, ControlKind::Static, 0, L"PWM commands types"},
                DropList(IDC_PWM_TYPES),
                {IDC_ANGULAR_TYPES_LABEL, ControlKind::Static, 0, L"Engine angular commands types"},
                DropList(IDC_ANGULAR_TYPES),
                {IDC_SYNCHRONOUS_TYPES_LABEL, ControlKind::Static, 0, L"Engine synchronous commands types"},
                DropList(IDC_SYNCHRONOUS_TYPES),
                {IDC_PARAMETER_LABEL, ControlKind::Static, 0, L"PWM frequency or cycle number of pulses"},
                {IDC_PARAMETER, ControlKind::Edit, 0, L""},
                {IDC_INVERSION, ControlKind::CheckBox, 0, L"Output signal inversion"},
                {IDC_PEAK_HOLD, ControlKind::CheckBox, 0, L"Peak and Hold mode"},
                {IDC_PUSH_PULL, ControlKind::CheckBox, 0, L"Push-Pull mode"},
                {IDC_PEAK_HOLD_TUNING, ControlKind::PushButton, 0, L"Peak and Hold tuning"},
                {IDC_PEAK_HOLD_LABEL, ControlKind::Static, 0, L"Peak and Hold regulation configuration"},
                {IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Selected command usage note"},
                {IDC_NOTE, ControlKind::Static, 0, L""},
                kOk,
                kCancel,
            }};
}

plat::DialogTemplate RevCounterTemplate()
{
    return {IDD_REV_COUNTER,
            L"",
            {
                {IDC_REV_COUNTER_GROUP, ControlKind::GroupBox, 0, L"Rev-counter configuration"},
                DropList(IDC_PULSE_LIST),
                {IDC_PULSE_LABEL, ControlKind::Static, 0, L"Pulses # every engine 720\u00B0 cycle"},
                {IDC_REV_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration note"},
                {IDC_REV_NOTE, ControlKind::Static, 0, L""},
                kOk,
                kCancel,
            }};
}

} // namespace

void AddDialogTexts(StringTable& t)
{
    t.insert(t.end(),
             {
                 {IDS_OUTPUT_TITLE, L"Auxiliary output configuration"},
                 {IDS_REV_COUNTER_TWIN_PAIRED,
                  L"The command paired with the rev-counter output does not allow to set the "
                  L"configuration.\nYou have first to unpair the twin command"},
                 {IDS_NO_DATA, L"NO DATA"},
                 {IDS_VALUE_EDITION_ERROR, L"Value edition error.\nPlease, repeat again."},
                 {IDS_TWIN_CODES_UNAVAILABLE,
                  L"The twin commands configurations cannot be selected until the paired command "
                  L"configuration is corrected."},
                 {IDS_TWIN_IN_ERROR,
                  L"The configuration of the paired twin command is in error or has not been received."},
                 {IDS_TWIN_MASTER_RESET,
                  L"This output was configured as a twin command positive output:\nits configuration "
                  L"is reset to 'Command not used'."},
                 {IDS_OUTPUT_TO_GROUND, L"Output state to Ground"},
                 {IDS_OUTPUT_INVERTED, L"Command output inverted"},
                 {IDS_PWM_FREQUENCY, L"PWM frequency"},
                 {IDS_PULSES_PER_CYCLE, L"Pulses # for 720\u00B0 engine cycle"},
                 {IDS_HELP_TYPES,
                  L"Select the command type in one of the four lists: On-Off, PWM, engine angular or engine "
                  L"synchronous commands.\nSelecting a type in one list sets the three other lists to "
                  L"'Command not used'.\nThe usage note below explains the selected command."},
                 {IDS_HELP_PARAMETER,
                  L"For a PWM command, set the frequency in Hz.\nFor an engine angular or synchronous "
                  L"command, set the pulses # for each 720\u00B0 engine cycle.\nThe allowed values are "
                  L"given between brackets."},
                 {IDS_HELP_PEAK_HOLD,
                  L"In Peak and Hold mode the command starts with a short time strong current (the "
                  L"peak), followed by a weaker current (the hold).\nUse 'Peak and Hold tuning' to set the "
                  L"peak duration and the peak and hold current levels."},
                 {IDS_HELP_PUSH_PULL,
                  L"In Push-Pull mode the output is driven both to the ground and to the alimentation "
                  L"tension (+15), instead of the ground only."},
                 {IDS_HELP_INVERSION,
                  L"Check to invert the command output signal:\nthe output is active when the command "
                  L"is not."},
                 {IDS_HELP_GROUND_STATE,
                  L"Check to set the output state to the ground as soon as the machine is switched "
                  L"on.\nUncheck to leave it not to ground."},
             });
    const std::vector<std::pair<uint32_t, std::wstring>> peakHold = PeakHoldStrings(CmdPeakHoldForm());
    t.insert(t.end(), peakHold.begin(), peakHold.end());
}

void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(RevCounterTemplate());
    dialogs.push_back(MapScaleTemplate({IDD_MAP_SCALE_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT,
                                        IDC_VERTICAL_LABEL, IDC_HORIZONTAL_LABEL, IDC_MAP_INPUTS_GROUP}));
    dialogs.push_back(OutputConfigurationTemplate());
    dialogs.push_back(PeakHoldTemplate(CmdPeakHoldForm()));
}

} // namespace vyrcmd
