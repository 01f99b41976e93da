#include "ResourcesSetting.h"

#include "GeaControls.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

namespace
{

using plat::ControlKind;
using Rows = std::vector<plat::ControlTemplate>;

constexpr const wchar_t* LOW_LIMIT_GROUP = L"Gear measurement position low limit";
constexpr const wchar_t* LOW_LIMIT_LABEL = L"Minimum position measurement value for this gear";
constexpr const wchar_t* HIGH_LIMIT_GROUP = L"Gear measurement position high limit";
constexpr const wchar_t* HIGH_LIMIT_LABEL = L"Maximum position measurement value for this gear";
constexpr const wchar_t* UPSHIFT_GROUP = L"Level for upshifting tuning";
constexpr const wchar_t* UPSHIFT_LABEL = L"Limit switch value outside of which the gear state is upshifting";
constexpr const wchar_t* DOWNSHIFT_GROUP = L"Level for downshifting tuning";
constexpr const wchar_t* DOWNSHIFT_LABEL =
    L"Limit switch value outside of which the gear state is downshifting";
constexpr const wchar_t* RECORD_BUTTON = L"Record gears";
constexpr const wchar_t* RECORD_NOTE =
    L"Measures the input position values for all gears and calculates their mini maxi values";

// A value set by a trackbar and a spin and shown in a static, in its group with its label.
struct SliderIds
{
    int group, trackbar, spin, value, label;
};

Rows Slider(const SliderIds& ids, const wchar_t* group, const wchar_t* label)
{
    return {
        {ids.group, ControlKind::GroupBox, 0, group}, {ids.trackbar, ControlKind::Trackbar, 0, L""},
        {ids.spin, ControlKind::Spin, 0, L""},        {ids.value, ControlKind::Static, 0, L"0"},
        {ids.label, ControlKind::Static, 0, label},
    };
}

Rows Joined(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

plat::DialogTemplate SettingTemplate()
{
    return {IDD_SETTING,
            L"Gearbox management",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_SETTING_GROUP, ControlKind::GroupBox, 0, L"Gearbox management"},
                {IDC_SHEET_PLACE, ControlKind::Static, 0, L"Property Sheet"},
            }};
}

plat::DialogTemplate GearsTemplate()
{
    return {IDD_GEARS, L"Gears",
            Joined({
                {
                    {IDC_GEAR_COUNT, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                    {IDC_GEAR_COUNT_LABEL, ControlKind::Static, 0,
                     L"Total number of gears including reverse and neutral"},
                    {IDC_GEAR_TABS, ControlKind::Tab, 0, L""},
                    {IDC_GEAR_NAME, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                    {IDC_GEAR_NAME_LABEL, ControlKind::Static, 0, L"Gear name"},
                },
                Slider({IDC_GEAR_MIN_GROUP, IDC_GEAR_MIN_TRACK, IDC_GEAR_MIN_SPIN, IDC_GEAR_MIN_VALUE,
                        IDC_GEAR_MIN_LABEL},
                       LOW_LIMIT_GROUP, LOW_LIMIT_LABEL),
                Slider({IDC_GEAR_MAX_GROUP, IDC_GEAR_MAX_TRACK, IDC_GEAR_MAX_SPIN, IDC_GEAR_MAX_VALUE,
                        IDC_GEAR_MAX_LABEL},
                       HIGH_LIMIT_GROUP, HIGH_LIMIT_LABEL),
                {
                    {IDC_GEAR_RECORD, ControlKind::PushButton, 0, RECORD_BUTTON},
                    {IDC_GEAR_RECORD_NOTE, ControlKind::Static, 0, RECORD_NOTE},
                    {IDC_GEAR_HELP, ControlKind::Static, 0, L"Help"},
                },
            })};
}

plat::DialogTemplate RestrictedGearsTemplate()
{
    return {IDD_CLI_GEARS, L"Gears",
            Joined({
                {{IDC_CLI_GEAR_TABS, ControlKind::Tab, 0, L""}},
                Slider({IDC_CLI_GEAR_MIN_GROUP, IDC_CLI_GEAR_MIN_TRACK, IDC_CLI_GEAR_MIN_SPIN,
                        IDC_CLI_GEAR_MIN_VALUE, IDC_CLI_GEAR_MIN_LABEL},
                       LOW_LIMIT_GROUP, LOW_LIMIT_LABEL),
                Slider({IDC_CLI_GEAR_MAX_GROUP, IDC_CLI_GEAR_MAX_TRACK, IDC_CLI_GEAR_MAX_SPIN,
                        IDC_CLI_GEAR_MAX_VALUE, IDC_CLI_GEAR_MAX_LABEL},
                       HIGH_LIMIT_GROUP, HIGH_LIMIT_LABEL),
                {
                    {IDC_CLI_GEAR_RECORD, ControlKind::PushButton, 0, RECORD_BUTTON},
                    {IDC_CLI_GEAR_RECORD_NOTE, ControlKind::Static, 0, RECORD_NOTE},
                    {IDC_CLI_GEAR_HELP, ControlKind::Static, 0, L"Help"},
                },
            })};
}

plat::DialogTemplate ShiftTemplate()
{
    return {
        IDD_SHIFT,
        L"Shift management",
        {
            {IDC_SHIFT_UP_GROUP, ControlKind::GroupBox, 0, L"Up shift"},
            {IDC_SHIFT_UP_RPM, ControlKind::Edit, 0, L""},
            {IDC_SHIFT_UP_RPM_LABEL, ControlKind::Static, 0,
             L"Minimum RPM value at gear upshifting to intervene (max 60000 t/mn)"},
            {IDC_SHIFT_UP_THROTTLE, ControlKind::Edit, 0, L""},
            {IDC_SHIFT_UP_THROTTLE_LABEL, ControlKind::Static, 0,
             L"Minimum accelerator value at gear upshifting to intervene (max 1000)"},
            {IDC_SHIFT_DOWN_GROUP, ControlKind::GroupBox, 0, L"Down shift"},
            {IDC_SHIFT_DOWN_RPM, ControlKind::Edit, 0, L""},
            {IDC_SHIFT_DOWN_RPM_LABEL, ControlKind::Static, 0,
             L"Minimum RPM value at gear downshifting to intervene (max 60000 t/mn)"},
            {IDC_SHIFT_BLANKING, ControlKind::Edit, 0, L""},
            {IDC_SHIFT_BLANKING_LABEL, ControlKind::Static, 0,
             L"Gap time in milliseconds after a gear shift before a new one can be allowed (max 10000 ms)"},
            {IDC_SHIFT_ROBOTIZED_NOTE, ControlKind::Static, 0,
             L"A null gap time means a robotized gearbox and not a sequential gearbox : gears intervention "
             L"times are no more used but the selected action goes on as long as the gear switch state is "
             L"'UP or DOWN CHANGING'"},
            {IDC_SHIFT_HELP, ControlKind::Static, 0, L"Help"},
        }};
}

plat::DialogTemplate SwitchTemplate()
{
    return {IDD_SWITCH, L"Switch management",
            Joined({
                {
                    {IDC_SWITCH_TYPE, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                    {IDC_SWITCH_TYPE_LABEL, ControlKind::Static, 0, L"Type of switch selection"},
                },
                Slider({IDC_SWITCH_UP_GROUP, IDC_SWITCH_UP_TRACK, IDC_SWITCH_UP_SPIN, IDC_SWITCH_UP_VALUE,
                        IDC_SWITCH_UP_LABEL},
                       UPSHIFT_GROUP, UPSHIFT_LABEL),
                Slider({IDC_SWITCH_DOWN_GROUP, IDC_SWITCH_DOWN_TRACK, IDC_SWITCH_DOWN_SPIN,
                        IDC_SWITCH_DOWN_VALUE, IDC_SWITCH_DOWN_LABEL},
                       DOWNSHIFT_GROUP, DOWNSHIFT_LABEL),
                {{IDC_SWITCH_HELP, ControlKind::Static, 0, L"Help"}},
            })};
}

plat::DialogTemplate RestrictedSwitchTemplate()
{
    return {
        IDD_CLI_SWITCH, L"Switch management",
        Joined({
            Slider({IDC_CLI_SWITCH_UP_GROUP, IDC_CLI_SWITCH_UP_TRACK, IDC_CLI_SWITCH_UP_SPIN,
                    IDC_CLI_SWITCH_UP_VALUE, IDC_CLI_SWITCH_UP_LABEL},
                   UPSHIFT_GROUP, UPSHIFT_LABEL),
            Slider({IDC_CLI_SWITCH_DOWN_GROUP, IDC_CLI_SWITCH_DOWN_TRACK, IDC_CLI_SWITCH_DOWN_SPIN,
                    IDC_CLI_SWITCH_DOWN_VALUE, IDC_CLI_SWITCH_DOWN_LABEL},
                   DOWNSHIFT_GROUP, DOWNSHIFT_LABEL),
            {{IDC_CLI_SWITCH_HELP, ControlKind::Static, 0,
              L"For analog and calculated switches, a gap is defined inside which the switch state is OFF"}},
        })};
}

plat::DialogTemplate UpshiftTemplate()
{
    return {IDD_UPSHIFT,
            L"Upshift intervention",
            {
                {IDC_UPSHIFT_IGNITION_CUT, ControlKind::CheckBox, 0, L"Cut ignition off at gear upshifting"},
                {IDC_UPSHIFT_IGNITION_MODIFICATION, ControlKind::CheckBox, 0,
                 L"Modify ignition at gear upshifting"},
                {IDC_UPSHIFT_HELP, ControlKind::Static, 0, L"Help"},
            }};
}

plat::DialogTemplate DownshiftTemplate()
{
    return {
        IDD_DOWNSHIFT,
        L"Downshift intervention",
        {
            {IDC_DOWNSHIFT_THROTTLE_MODIFICATION, ControlKind::CheckBox, 0,
             L"Modify motorized throttle position at gear downshifting (autoblip)"},
            {IDC_DOWNSHIFT_IGNITION_CUT, ControlKind::CheckBox, 0, L"Cut ignition off at gear downshifting"},
            {IDC_DOWNSHIFT_HELP, ControlKind::Static, 0, L"Help"},
        }};
}

plat::DialogTemplate RecordTemplate()
{
    return {IDD_RECORD,
            L"Gears recording",
            {
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
                {IDC_RECORD_GROUP, ControlKind::GroupBox, 0, L"Gear to record"},
                {IDC_RECORD_GEAR, ControlKind::Static, 0, L"Gear name"},
                {IDC_RECORD_GEAR_LABEL, ControlKind::Static, 0, L"Name of the gear to be recorded"},
                {IDC_RECORD_NEXT, ControlKind::PushButton, 0, L"Record and Next"},
                {IDC_RECORD_NEXT_NOTE, ControlKind::Static, 0, L"Record this gear and go to the next one"},
                {IDC_RECORD_PROGRESS, ControlKind::Progress, 0, L""},
                {IDC_RECORD_HELP_GROUP, ControlKind::GroupBox, 0, L"How to use"},
                {IDC_RECORD_HELP, ControlKind::Static, 0, L"Help"},
                {IDC_RECORD_STATUS, ControlKind::Static, 0, L"Waiting to record"},
                {IDC_RECORD_VALUE_LABEL, ControlKind::Static, 0, L"Gearbox pot value"},
            }};
}

} // namespace

std::vector<plat::DialogTemplate> SettingTemplates()
{
    return {SettingTemplate(), GearsTemplate(),     ShiftTemplate(),           SwitchTemplate(),
            UpshiftTemplate(), DownshiftTemplate(), RestrictedGearsTemplate(), RestrictedSwitchTemplate(),
            RecordTemplate()};
}
