#include "MdsDialog.h"

#include "MdsControls.h"
#include "MdsInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/MessageBox.h"
#include "plat/Notifications.h"
#include "plat/TabControl.h"
#include "plat/Trackbar.h"

#include <array>
#include <utility>

namespace
{

constexpr std::array<HelpRange, 5> kHelp{{
    {IDC_ACTIVATION, IDC_ACTIVATION, IDS_HELP_VARIABLE},
    {IDC_ACTIVATION_LABEL, IDC_ACTIVATION_LABEL, IDS_HELP_VARIABLE},
    {IDC_GROUP_TABS, IDC_GROUP_TABS, IDS_HELP_VARIABLE},
    {IDC_SAME_VARIABLE, IDC_SAME_VARIABLE_LABEL, IDS_HELP_SAME_VARIABLE},
    {IDC_ACTIVATION, IDC_GROUP_TABS, IDS_HELP_LIMITS},
}};

// The controls of a group's limits, enabled only while the group has a variable the user may change.
constexpr std::array<int, 5> kLimitControls{IDC_MINIMUM_TRACK, IDC_MAXIMUM_TRACK, IDC_MINIMUM_SPIN,
                                            IDC_MAXIMUM_SPIN, IDC_SAME_VARIABLE};

} // namespace

CZorCalMdsDialog::CZorCalMdsDialog(plat::Window* parent, CMdsInstance& instance, std::wstring caption,
                                   const std::vector<uint16_t>& table)
    : plat::Dialog(IDD_GROUPS, parent), instance_(instance), caption_(std::move(caption)), table_(table),
      candidates_(instance, StandardRule(instance.userLists, instance.fullRights), IDS_NOT_ENABLED)
{
    if (instance_.checkResult == CHECK_FORMAT_UNKNOWN || table_.size() * 2 != GROUP_TABLE_BYTES)
        table_ = DefaultGroupTable();
    else if (instance_.checkResult == CHECK_ERRORS)
        RepairGroups();
    for (size_t g = 0; g < GROUP_COUNT; ++g)
    {
        if (GroupEnabled(table_, g))
            continue;
        SetLimit(table_, GroupMinimumWord(g), 0);
        SetLimit(table_, GroupMaximumWord(g), 0);
    }
    Map(plat::CBN_SELENDOK, IDC_ACTIVATION, &CZorCalMdsDialog::OnSelendokActivation);
    Map(plat::CBN_CLOSEUP, IDC_ACTIVATION, &CZorCalMdsDialog::OnCloseupActivation);
    Map(plat::BN_CLICKED, IDC_SAME_VARIABLE, &CZorCalMdsDialog::OnSameVariable);
    Map(plat::TCN_SELCHANGING, IDC_GROUP_TABS, &CZorCalMdsDialog::OnTabChanging);
    Map(plat::TCN_SELCHANGE, IDC_GROUP_TABS, &CZorCalMdsDialog::OnTabChanged);
    const std::array<std::pair<int, int>, 2> limits{
        {{IDC_MINIMUM_TRACK, IDC_MINIMUM_SPIN}, {IDC_MAXIMUM_TRACK, IDC_MAXIMUM_SPIN}}};
    for (size_t k = 0; k < limits.size(); ++k)
    {
        const bool minimum = k == 0;
        const int staticId = minimum ? IDC_MINIMUM_VALUE : IDC_MAXIMUM_VALUE;
        const int trackbar = limits[k].first;
        const int spin = limits[k].second;
        Map(plat::NM_CUSTOMDRAW, trackbar,
            [this, trackbar, minimum, staticId](plat::Notification&) -> intptr_t
            {
                ReadTrackbar(trackbar, minimum ? GroupMinimumWord(current_) : GroupMaximumWord(current_),
                             staticId);
                return 0;
            });
        Map(plat::UDN_DELTAPOS, spin,
            [this, trackbar, minimum, staticId](plat::Notification& n) -> intptr_t
            {
                Step(trackbar, minimum ? GroupMinimumWord(current_) : GroupMaximumWord(current_), staticId,
                     n.delta);
                return 0;
            });
    }
}

// A group in error loses a variable the host does not know and has its limits brought into its
// variable's range.
void CZorCalMdsDialog::RepairGroups()
{
    for (size_t g = 0; g < GROUP_COUNT; ++g)
    {
        if (!GroupEnabled(table_, g))
            continue;
        std::string name;
        if (!GetVariableNameById(instance_, GroupId(g), name))
        {
            SetGroupVariable(table_, g, -1);
            continue;
        }
        ValueRange range;
        if (GetValueRange(instance_, name, range.minimum, range.maximum))
            ClampLimits(table_, g, range);
    }
}

bool CZorCalMdsDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_NOTE, LoadTextW(IDS_MDS_NOTE));
    for (auto [display, id] :
         {std::pair{&minimumDisplay_, IDC_MINIMUM_VALUE}, std::pair{&maximumDisplay_, IDC_MAXIMUM_VALUE}})
    {
        display->enabledBackground = plat::GetSysColor(plat::COLOR_WINDOW);
        display->Attach(*GetDlgItem(id));
        GetDlgItem(id)->Invalidate();
    }
    candidates_.Collect();
    auto& tabs = Item<plat::TabControl>(IDC_GROUP_TABS);
    for (size_t g = 0; g < GROUP_COUNT; ++g)
        tabs.InsertItem(static_cast<int>(g), LoadTextW(IDS_GROUP_TAB) + L"  " + std::to_wstring(g + 1));
    tabs.SetCurSel(0);
    const bool same = GroupEnabled(table_, 0) &&
                      PairValue(table_, GroupIdWord(0)) == PairValue(table_, GroupIdWord(1)) &&
                      PairValue(table_, GroupIdWord(0)) == PairValue(table_, GroupIdWord(2));
    CheckDlgButton(IDC_SAME_VARIABLE, same ? 1 : 0);
    current_ = 0;
    ShowCurrentGroup();
    return true;
}

void CZorCalMdsDialog::ShowCurrentGroup()
{
    ready_ = false;
    kept_ = candidates_.Fill(Item<plat::ComboBox>(IDC_ACTIVATION), GroupId(current_), locked_);
    range_ = GroupRange(current_);
    const bool enabled = GroupEnabled(table_, current_);
    for (auto [trackbarId, word] : {std::pair{IDC_MINIMUM_TRACK, GroupMinimumWord(current_)},
                                    std::pair{IDC_MAXIMUM_TRACK, GroupMaximumWord(current_)}})
    {
        auto& trackbar = Item<plat::Trackbar>(trackbarId);
        trackbar.SetRange(range_.minimum, range_.maximum, true);
        trackbar.SetPos(enabled ? LimitValue(table_, word, range_) : 0);
    }
    ShowMinimumValue();
    ShowMaximumValue();
    for (int id : kLimitControls)
        GetDlgItem(id)->EnableWindow(kept_ != 0);
    ready_ = true;
}

void CZorCalMdsDialog::ShowLimit(int staticId, size_t word)
{
    std::wstring text;
    const std::string name = GroupName(current_);
    if (!name.empty())
        FormatValue(instance_, name, 0, 0, LimitValue(table_, word, range_), text);
    SetDlgItemText(staticId, text);
}

void CZorCalMdsDialog::ShowMinimumValue()
{
    ShowLimit(IDC_MINIMUM_VALUE, GroupMinimumWord(current_));
}

void CZorCalMdsDialog::ShowMaximumValue()
{
    ShowLimit(IDC_MAXIMUM_VALUE, GroupMaximumWord(current_));
}

void CZorCalMdsDialog::SelectGroup(size_t g)
{
    Item<plat::TabControl>(IDC_GROUP_TABS).SetCurSel(static_cast<int>(g));
    current_ = g;
    ShowCurrentGroup();
}

// The group's activation variable, -1 for none.
int32_t CZorCalMdsDialog::GroupId(size_t g) const
{
    return GroupEnabled(table_, g) ? static_cast<int32_t>(PairValue(table_, GroupIdWord(g))) : -1;
}

std::string CZorCalMdsDialog::GroupName(size_t g)
{
    std::string name;
    if (GroupId(g) != -1)
        GetVariableNameById(instance_, GroupId(g), name);
    return name;
}

// {0, 0} for no variable or a range the host does not give.
ValueRange CZorCalMdsDialog::RangeOf(const std::string& name)
{
    ValueRange range;
    if (!name.empty() && !GetValueRange(instance_, name, range.minimum, range.maximum))
        range = {};
    return range;
}

ValueRange CZorCalMdsDialog::GroupRange(size_t g)
{
    return RangeOf(GroupName(g));
}

// The choice goes to every group when box 1084 is checked, else to the current one.
void CZorCalMdsDialog::Apply(int32_t id, const ValueRange& range)
{
    const bool all = IsDlgButtonChecked(IDC_SAME_VARIABLE) != 0;
    for (size_t g = 0; g < GROUP_COUNT; ++g)
    {
        if (!all && g != current_)
            continue;
        SetGroupVariable(table_, g, id);
        if (id == -1)
        {
            SetLimit(table_, GroupMinimumWord(g), 0);
            SetLimit(table_, GroupMaximumWord(g), 0);
            continue;
        }
        ClampLimits(table_, g, range);
    }
}

void CZorCalMdsDialog::OnSelendokActivation()
{
    auto& combo = Item<plat::ComboBox>(IDC_ACTIVATION);
    const int selected = combo.GetCurSel();
    // A locked variable is shown alone: its one entry is no choice.
    if (locked_ || selected == kept_)
        return;
    kept_ = selected;
    const std::string name = candidates_.NameAt(selected);
    int32_t id = -1;
    if (!name.empty() && HasVariable(instance_, name) && !GetVariableId(instance_, name, id))
        id = -1;
    if (id == -1)
    {
        range_ = {};
    }
    else
    {
        ValueRange range;
        if (GetValueRange(instance_, name, range.minimum, range.maximum))
            range_ = range;
    }
    Apply(id, range_);
    ShowCurrentGroup();
    GotoDlgCtrl(&combo);
}

void CZorCalMdsDialog::OnCloseupActivation()
{
    Item<plat::ComboBox>(IDC_ACTIVATION).SetCurSel(kept_);
}

void CZorCalMdsDialog::OnSameVariable()
{
    if (!IsDlgButtonChecked(IDC_SAME_VARIABLE))
        return;
    const int32_t id = GroupId(current_);
    for (size_t g = 0; g < GROUP_COUNT; ++g)
    {
        SetGroupVariable(table_, g, id);
        if (id != -1)
        {
            ClampLimits(table_, g, range_);
            continue;
        }
        SetLimit(table_, GroupMinimumWord(g), range_.minimum);
        SetLimit(table_, GroupMaximumWord(g), range_.maximum);
    }
}

void CZorCalMdsDialog::ReadTrackbar(int trackbarId, size_t word, int staticId)
{
    if (!ready_)
        return;
    const int pos = Item<plat::Trackbar>(trackbarId).GetPos();
    if (pos == LimitValue(table_, word, range_))
        return;
    SetLimit(table_, word, pos);
    ShowLimit(staticId, word);
}

// The up arrow (a negative delta) raises the limit by one within the range, the down arrow lowers it.
void CZorCalMdsDialog::Step(int trackbarId, size_t word, int staticId, int delta)
{
    const int32_t value = LimitValue(table_, word, range_);
    int32_t next = value;
    if (delta < 0 && value < range_.maximum)
        next = value + 1;
    else if (delta > 0 && range_.minimum < value)
        next = value - 1;
    if (next == value)
        return;
    SetLimit(table_, word, next);
    Item<plat::Trackbar>(trackbarId).SetPos(next);
    ShowLimit(staticId, word);
}

intptr_t CZorCalMdsDialog::OnTabChanging(plat::Notification& n)
{
    (void)n;
    if (!GroupEnabled(table_, current_) || !MinimumAboveMaximum(table_, current_, range_))
        return 0;
    RefuseCrossedLimits();
    return 1;
}

void CZorCalMdsDialog::OnTabChanged()
{
    const int selected = Item<plat::TabControl>(IDC_GROUP_TABS).GetCurSel();
    if (selected < 0 || static_cast<size_t>(selected) >= GROUP_COUNT)
        return;
    current_ = static_cast<size_t>(selected);
    ShowCurrentGroup();
}

void CZorCalMdsDialog::OnOK()
{
    for (size_t g = 0; g < GROUP_COUNT; ++g)
    {
        if (!MinimumAboveMaximum(table_, g, g == current_ ? range_ : GroupRange(g)))
            continue;
        SelectGroup(g);
        RefuseCrossedLimits();
        return;
    }
    instance_.WriteEditedTable(table_);
    plat::Dialog::OnOK();
}

void CZorCalMdsDialog::RefuseCrossedLimits()
{
    plat::ShowMessageBox(this, LoadTextW(IDS_LIMITS_CROSSED), MessageBoxCaption(), MB_ERROR);
}

void CZorCalMdsDialog::PostNcDestroy()
{
    minimumDisplay_.Detach();
    maximumDisplay_.Detach();
}

bool CZorCalMdsDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}
