// The dialog's channel page: what it shows of the current channel, its checks and its handlers.
#include "DepDialog.h"

#include "DepControls.h"
#include "DepInstance.h"
#include "PilotMap.h"
#include "RecordingTable.h"
#include "RecordingTimes.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Reports/Report.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/DataExchange.h"
#include "plat/Format.h"
#include "plat/MessageBox.h"
#include "plat/TabControl.h"
#include "plat/Text.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<HelpRange, 14> kHelp{{
    {IDC_RESET, IDC_RESET, IDS_HELP_RESET},
    {IDC_EXTREME, IDC_EXTREME, IDS_HELP_EXTREME},
    {IDC_EXTREME_TIME, IDC_EXTREME_TIME, IDS_HELP_EXTREME_TIME},
    {IDC_TOTAL_TIME, IDC_TOTAL_TIME, IDS_HELP_TOTAL_TIME},
    {IDC_DATA_LABEL, IDC_DATA_LABEL, IDS_HELP_DATA},
    {IDC_CONDITION_LABEL, IDC_CONDITION_LABEL, IDS_HELP_CONDITION},
    {IDC_EDIT_MAP, IDC_EDIT_MAP, IDS_HELP_EDIT_MAP},
    {IDC_IMMEDIATE_ALARM, IDC_IMMEDIATE_ALARM, IDS_HELP_IMMEDIATE_ALARM},
    {IDC_CUMULATIVE_ALARM, IDC_CUMULATIVE_ALARM, IDS_HELP_CUMULATIVE_ALARM},
    {IDC_IMMEDIATE_DELAY_LABEL, IDC_IMMEDIATE_DELAY_LABEL, IDS_HELP_IMMEDIATE_DELAY},
    {IDC_COUNT, IDC_COUNT, IDS_HELP_COUNT},
    {IDC_CUMULATIVE_DELAY_LABEL, IDC_CUMULATIVE_DELAY_LABEL, IDS_HELP_CUMULATIVE_DELAY},
    {IDC_SWITCH_OFF_DELAY_LABEL, IDC_SWITCH_OFF_DELAY_LABEL, IDS_HELP_SWITCH_OFF_DELAY},
    {IDC_OVERSHOOT_LIMIT_LABEL, IDC_OVERSHOOT_LIMIT_LABEL, IDS_HELP_OVERSHOOT_LIMIT},
}};

// The controls the host's map edition takes from the user while it runs.
constexpr std::array<int, 6> kEditingControls{IDC_CHANNEL_TABS, IDC_DATA,   IDC_CONDITION,
                                              IDC_EDIT_MAP,     plat::IDOK, plat::IDCANCEL};
constexpr std::array<int, 3> kCumulativeEdits{IDC_CUMULATIVE_DELAY, IDC_SWITCH_OFF_DELAY,
                                              IDC_OVERSHOOT_LIMIT};

uint32_t Word32(const std::vector<uint16_t>& table, size_t low)
{
    return table[low] | static_cast<uint32_t>(table[low + 1]) << 16;
}

} // namespace

void CZorCalDepDialog::DoDataExchange(plat::DataExchange& dx)
{
    dx.UInt(IDC_IMMEDIATE_DELAY, immediateDelay_);
    dx.UInt(IDC_CUMULATIVE_DELAY, cumulativeDelay_);
    dx.UInt(IDC_SWITCH_OFF_DELAY, switchOffDelay_);
    dx.UInt(IDC_OVERSHOOT_LIMIT, overshootLimit_);
    dx.Text(IDC_EXTREME, extremeText_);
    dx.Text(IDC_COUNT, countText_);
    dx.Text(IDC_EXTREME_TIME, extremeTimeText_);
    dx.Text(IDC_TOTAL_TIME, totalTimeText_);
}

bool CZorCalDepDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_NOTE, LoadTextW(IDS_DEP_NOTE));
    candidates_.Collect();
    auto& tabs = Item<plat::TabControl>(IDC_CHANNEL_TABS);
    for (size_t d = 0; d < instance_.ChannelCount(); ++d)
        tabs.InsertItem(static_cast<int>(d), LoadTextW(IDS_CHANNEL_TAB) + L"  " +
                                                 plat::FormatW(L"%.1u", static_cast<unsigned>(d + 1)));
    tabs.SetCurSel(0);
    ShowChannel();
    GotoDlgCtrl(GetDlgItem(plat::IDOK));
    CZorReport* report = instance_.Report();
    if (report && report->Exists() && report->HasText())
    {
        SetZOrderAfter(report);
        report->SetFocus();
    }
    return false;
}

void CZorCalDepDialog::ShowChannel()
{
    FillCombo(IDC_DATA, dataIds_[current_], dataSelection_, dataLocked_);
    FillCombo(IDC_CONDITION, conditionIds_[current_], conditionSelection_, conditionLocked_);
    UpdateAlarms();
    UpdateTimes();
    UpdateResults();
    UpdateData(false);
    GotoDlgCtrl(GetDlgItem(plat::IDOK));
}

void CZorCalDepDialog::FillCombo(int comboId, int32_t id, int& selection, bool& locked)
{
    selection = candidates_.Fill(Item<plat::ComboBox>(comboId), id, locked);
}

void CZorCalDepDialog::UpdateAlarms()
{
    std::vector<uint16_t>& table = Edited();
    const bool hasData = dataIds_[current_] != -1;
    if (!hasData)
    {
        Flags() &= static_cast<uint16_t>(~REC_ALARMS);
        immediateDelay_ = cumulativeDelay_ = switchOffDelay_ = overshootLimit_ = 0;
    }
    else
    {
        immediateDelay_ = table[REC_IMMEDIATE_DELAY];
        cumulativeDelay_ = table[REC_CUMULATIVE_DELAY];
        switchOffDelay_ = table[REC_SWITCH_OFF_DELAY];
        overshootLimit_ = table[REC_OVERSHOOT_LIMIT];
    }
    GetDlgItem(IDC_IMMEDIATE_ALARM)->EnableWindow(hasData);
    GetDlgItem(IDC_CUMULATIVE_ALARM)->EnableWindow(hasData);
    CheckDlgButton(IDC_IMMEDIATE_ALARM, (Flags() & REC_IMMEDIATE_ALARM) ? 1 : 0);
    CheckDlgButton(IDC_CUMULATIVE_ALARM, (Flags() & REC_CUMULATIVE_ALARM) ? 1 : 0);
    GetDlgItem(IDC_IMMEDIATE_DELAY)->EnableWindow((Flags() & REC_IMMEDIATE_ALARM) != 0);
    for (int id : kCumulativeEdits)
        GetDlgItem(id)->EnableWindow((Flags() & REC_CUMULATIVE_ALARM) != 0);
}

void CZorCalDepDialog::UpdateTimes()
{
    extremeTimeText_ = DurationText(Word32(Edited(), REC_EXTREME_TIME));
    totalTimeText_ = DurationText(Word32(Edited(), REC_TOTAL_TIME));
}

void CZorCalDepDialog::UpdateResults()
{
    const std::vector<uint16_t>& table = Edited();
    extremeText_.clear();
    countText_.clear();
    if (dataIds_[current_] == -1)
    {
        Flags() &= static_cast<uint16_t>(~REC_MODES);
    }
    else if (table[REC_COUNT] != 0)
    {
        if (!FormatValue(instance_, DataName(), 0, 0, table[REC_EXTREME], extremeText_))
            extremeText_ = std::to_wstring(table[REC_EXTREME]);
        countText_ = std::to_wstring(table[REC_COUNT]);
    }
    uint32_t label = IDS_NO_VALUE_TO_RECORD;
    if (Flags() & REC_MINIMUM)
        label = IDS_RECORDED_MINIMUM;
    else if (Flags() & REC_MAXIMUM)
        label = IDS_RECORDED_MAXIMUM;
    SetDlgItemText(IDC_EXTREME_LABEL, LoadTextW(label));
}

// Takes the current channel's recording mode from its pilot map and its alarms from the page.
bool CZorCalDepDialog::ValidateChannel()
{
    std::vector<uint16_t>& table = Edited();
    Flags() &= static_cast<uint16_t>(~REC_MODES);
    int mode = PILOT_INVALID;
    if (dataIds_[current_] != -1 && CurrentMapMode(mode))
    {
        if (mode == PILOT_MINIMUM)
            Flags() |= REC_MINIMUM;
        else if (mode == PILOT_MAXIMUM)
            Flags() |= REC_MAXIMUM;
        else
            return Refuse(IDS_MAP_MODE_ERRONEOUS, IDC_EDIT_MAP);
    }
    Flags() &= static_cast<uint16_t>(~REC_ALARMS);
    if (IsDlgButtonChecked(IDC_IMMEDIATE_ALARM))
        Flags() |= REC_IMMEDIATE_ALARM;
    if (IsDlgButtonChecked(IDC_CUMULATIVE_ALARM))
        Flags() |= REC_CUMULATIVE_ALARM;
    if (Flags() & REC_IMMEDIATE_ALARM)
    {
        if (immediateDelay_ > REC_MAX_DELAY)
            return Refuse(IDS_IMMEDIATE_DELAY_BOUNDS, IDC_IMMEDIATE_DELAY);
        table[REC_IMMEDIATE_DELAY] = static_cast<uint16_t>(immediateDelay_);
    }
    if (Flags() & REC_CUMULATIVE_ALARM)
    {
        if (cumulativeDelay_ > REC_MAX_DELAY)
            return Refuse(IDS_CUMULATIVE_DELAY_BOUNDS, IDC_CUMULATIVE_DELAY);
        if (switchOffDelay_ > REC_MAX_DELAY)
            return Refuse(IDS_SWITCH_OFF_DELAY_BOUNDS, IDC_SWITCH_OFF_DELAY);
        if (overshootLimit_ > REC_MAX_DELAY)
            return Refuse(IDS_OVERSHOOT_LIMIT_BOUNDS, IDC_OVERSHOOT_LIMIT);
        table[REC_CUMULATIVE_DELAY] = static_cast<uint16_t>(cumulativeDelay_);
        table[REC_SWITCH_OFF_DELAY] = static_cast<uint16_t>(switchOffDelay_);
        table[REC_OVERSHOOT_LIMIT] = static_cast<uint16_t>(overshootLimit_);
    }
    GotoDlgCtrl(GetDlgItem(plat::IDOK));
    return true;
}

// A second condition needs a data to record.
bool CZorCalDepDialog::CheckConditionWithoutData()
{
    if (conditionIds_[current_] == -1 || dataIds_[current_] != -1)
        return true;
    Refuse(IDS_CONDITION_WITHOUT_DATA, IDC_DATA);
    Item<plat::ComboBox>(IDC_CONDITION).SetCurSel(0);
    conditionSelection_ = 0;
    conditionIds_[current_] = -1;
    UpdateChange(CONDITION_CHANGED, -1, initialConditionIds_[current_]);
    return false;
}

// Whether the user may leave the current channel (another tab, or OK).
bool CZorCalDepDialog::ChannelAllowed()
{
    if (!UpdateData(true))
        return false;
    // A new choice needs its pilot map edited before the map can allow a recording mode.
    const bool allowed = (changes_[current_] & CHOICES_CHANGED)
                             ? EditPilotMap() != PILOT_INVALID && ValidateChannel()
                             : ValidateChannel() && CheckConditionWithoutData();
    if (allowed)
        AskResetRecording();
    return allowed;
}

// Results recorded for other choices than the channel's own are no longer valid.
void CZorCalDepDialog::AskResetRecording()
{
    const size_t d = current_;
    if (dataIds_[d] == initialDataIds_[d] && conditionIds_[d] == initialConditionIds_[d])
        return;
    const std::vector<uint16_t>& table = Edited();
    const bool noResults = std::all_of(table.begin() + REC_COUNT, table.begin() + REC_RESULTS_END,
                                       [](uint16_t word) { return word == 0; });
    if (noResults || plat::ShowMessageBox(this, LoadTextW(IDS_RESET_QUESTION), MessageBoxCaption(),
                                          plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDNO)
        ResetRecording();
}

void CZorCalDepDialog::ResetRecording()
{
    std::vector<uint16_t>& table = Edited();
    int32_t minimum = 0;
    int32_t maximum = 0xFFFF;
    const std::string data = DataName();
    if (!data.empty() && HasVariable(instance_, data))
        GetValueRange(instance_, data, minimum, maximum);
    table[REC_EXTREME] = static_cast<uint16_t>((Flags() & REC_MINIMUM) ? maximum : minimum);
    std::fill(table.begin() + REC_COUNT, table.begin() + REC_RESULTS_END, 0);
    UpdateAlarms();
    UpdateTimes();
    UpdateResults();
    GotoDlgCtrl(GetDlgItem(plat::IDOK));
    UpdateData(false);
}

void CZorCalDepDialog::OnSelendokData()
{
    auto& combo = Item<plat::ComboBox>(IDC_DATA);
    if (dataLocked_)
        return;
    dataSelection_ = combo.GetCurSel();
    const int32_t id = VariableIdOrNone(instance_, candidates_.NameAt(dataSelection_));
    dataIds_[current_] = id;
    UpdateChange(DATA_CHANGED, id, initialDataIds_[current_]);
    UpdateAlarms();
    UpdateTimes();
    UpdateResults();
    UpdateData(false);
    GotoDlgCtrl(&combo);
}

void CZorCalDepDialog::OnSelendokCondition()
{
    auto& combo = Item<plat::ComboBox>(IDC_CONDITION);
    if (conditionLocked_)
        return;
    conditionSelection_ = combo.GetCurSel();
    const int32_t id = VariableIdOrNone(instance_, candidates_.NameAt(conditionSelection_));
    conditionIds_[current_] = id;
    UpdateChange(CONDITION_CHANGED, id, initialConditionIds_[current_]);
    GotoDlgCtrl(&combo);
}

void CZorCalDepDialog::OnCloseupData()
{
    Item<plat::ComboBox>(IDC_DATA).SetCurSel(dataSelection_);
}

void CZorCalDepDialog::OnCloseupCondition()
{
    Item<plat::ComboBox>(IDC_CONDITION).SetCurSel(conditionSelection_);
}

void CZorCalDepDialog::OnImmediateAlarm()
{
    GetDlgItem(IDC_IMMEDIATE_DELAY)->EnableWindow(IsDlgButtonChecked(IDC_IMMEDIATE_ALARM) != 0);
}

void CZorCalDepDialog::OnCumulativeAlarm()
{
    for (int id : kCumulativeEdits)
        GetDlgItem(id)->EnableWindow(IsDlgButtonChecked(IDC_CUMULATIVE_ALARM) != 0);
}

void CZorCalDepDialog::OnEditMap()
{
    EditPilotMap();
}

void CZorCalDepDialog::OnReset()
{
    ResetRecording();
}

intptr_t CZorCalDepDialog::OnTabChanging(plat::Notification& n)
{
    (void)n;
    return ChannelAllowed() ? 0 : 1;
}

void CZorCalDepDialog::OnTabChanged()
{
    const int selected = Item<plat::TabControl>(IDC_CHANNEL_TABS).GetCurSel();
    if (selected < 0 || static_cast<size_t>(selected) >= instance_.ChannelCount())
        return;
    current_ = static_cast<size_t>(selected);
    ShowChannel();
}

void CZorCalDepDialog::OnOK()
{
    if (!ChannelAllowed())
        return;
    uint32_t changedTables = 0;
    uint32_t unchangedMaps = 0;
    for (size_t d = 0; d < editedTables_.size(); ++d)
    {
        StorePairInput(editedTables_[d], REC_DATA, dataIds_[d]);
        StorePairInput(editedTables_[d], REC_CONDITION, conditionIds_[d]);
        std::vector<uint16_t> map;
        if (!mapUnread_[d] && ReadMap(d, map) && map == mapsAtStart_[d])
            unchangedMaps |= 1u << d;
        if (editedTables_[d] != savedTables_[d])
            changedTables |= 1u << d;
    }
    instance_.WriteEditedTables(editedTables_, changedTables, unchangedMaps);
    EndDialog(plat::IDOK);
}

void CZorCalDepDialog::OnCancel()
{
    EndDialog(plat::IDCANCEL);
    RestoreMaps();
}

bool CZorCalDepDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}

void CZorCalDepDialog::EnableEditing(bool enable)
{
    for (int id : kEditingControls)
        if (plat::Window* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

// Shows the text alone, with the error icon, and puts the focus on the control to mend.
bool CZorCalDepDialog::Refuse(uint32_t textId, int focusId)
{
    plat::ShowMessageBox(this, LoadTextW(textId), MessageBoxCaption(), MB_ERROR);
    GotoDlgCtrl(GetDlgItem(focusId));
    return false;
}

std::string CZorCalDepDialog::DataName()
{
    std::string name;
    if (dataIds_[current_] != -1)
        GetVariableNameById(instance_, dataIds_[current_], name);
    return name;
}

void CZorCalDepDialog::UpdateChange(int bit, int32_t id, int32_t initial)
{
    changes_[current_] = id != initial ? (changes_[current_] | bit) : (changes_[current_] & ~bit);
}

uint16_t& CZorCalDepDialog::Flags()
{
    return Edited()[REC_FLAGS];
}

std::vector<uint16_t>& CZorCalDepDialog::Edited()
{
    return editedTables_[current_];
}
