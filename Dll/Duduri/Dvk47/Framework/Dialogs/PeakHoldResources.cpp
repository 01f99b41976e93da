#include "Framework/Dialogs/PeakHoldResources.h"

#include "plat/Constants.h"

namespace
{

using plat::ControlKind;

void AddSetting(plat::DialogTemplate& dialog, const PeakHoldControls& ids, const wchar_t* group,
                const wchar_t* label)
{
    dialog.controls.push_back({ids.group, ControlKind::GroupBox, 0, group});
    dialog.controls.push_back({ids.value, ControlKind::Static, 0, L""});
    dialog.controls.push_back({ids.label, ControlKind::Static, 0, label});
    dialog.controls.push_back({ids.trackbar, ControlKind::Trackbar, 0, L""});
    dialog.controls.push_back({ids.spin, ControlKind::Spin, 0, L""});
}

} // namespace

plat::DialogTemplate PeakHoldTemplate(const PeakHoldForm& form)
{
    plat::DialogTemplate dialog;
    dialog.id = form.templateId;
    dialog.controls.push_back({plat::IDOK, ControlKind::DefPushButton, 0, L"OK"});
    dialog.controls.push_back({plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"});
    AddSetting(dialog, form.duration, L"Peak duration setting", L"Peak duration in microseconds");
    AddSetting(dialog, form.peak, L"Peak regulation level setting", form.peakLabel);
    AddSetting(dialog, form.hold, L"Hold regulation level setting", form.holdLabel);
    return dialog;
}

std::vector<std::pair<uint32_t, std::wstring>> PeakHoldStrings(const PeakHoldForm& form)
{
    return {
        {form.titleText, form.title},
        {form.noPeakText, L"No peak"},
        {form.noPeakRegulationText, L"No peak regulation"},
        {form.noHoldRegulationText, L"No hold regulation"},
        {form.durationHelpText,
         L"The peak is the start of the command.\nIt is used to set a short time strong current to get the "
         L"device "
         L"starting.\nThis peak time tuning is the time on witch the strong current will be allowed at the "
         L"command "
         L"start.\nTo get no peak and go directly to the command hold, select 'No peak'."},
        {form.peakHelpText, L"The peak is the start of the command.\nIt is used to set a short time strong "
                            L"current to get the device "
                            L"starting.\nThis peak level tuning is the current level that will be allowed at "
                            L"the command start.\nTo "
                            L"get a maximum level, select 'no regulation'."},
        {form.holdHelpText, L"The hold is the command body, following the peak.\nIt is used to set a weaker "
                            L"current to get the device "
                            L"keep on going, without breaking it.\nThis hold level tuning is the current "
                            L"level that will be allowed "
                            L"for the remaining of the command.\nFor a maximum level, select 'no "
                            L"regulation'.\n\nA null peak time (no "
                            L"peak) and no hold regulation is an ON-OFF command."},
    };
}
