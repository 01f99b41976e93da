#include "GeaGearsPage.h"

#include "GeaControls.h"
#include "GeaSettingDialog.h"
#include "GeaTable.h"
#include "GeaTexts.h"
#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Format.h"
#include "plat/Notifications.h"
#include "plat/Spin.h"
#include "plat/Static.h"
#include "plat/TabControl.h"
#include "plat/Trackbar.h"

#include <algorithm>

using namespace vyrgea;

namespace
{

const GearsPageForm kFull{IDD_GEARS,          IDC_GEAR_COUNT,     IDC_GEAR_NAME,      IDC_GEAR_TABS,
                          IDC_GEAR_MIN_TRACK, IDC_GEAR_MIN_SPIN,  IDC_GEAR_MIN_VALUE, IDC_GEAR_MAX_TRACK,
                          IDC_GEAR_MAX_SPIN,  IDC_GEAR_MAX_VALUE, IDC_GEAR_RECORD,    IDC_GEAR_HELP,
                          IDS_GEARS_HELP};
const GearsPageForm kRestricted{IDD_CLI_GEARS,
                                0,
                                0,
                                IDC_CLI_GEAR_TABS,
                                IDC_CLI_GEAR_MIN_TRACK,
                                IDC_CLI_GEAR_MIN_SPIN,
                                IDC_CLI_GEAR_MIN_VALUE,
                                IDC_CLI_GEAR_MAX_TRACK,
                                IDC_CLI_GEAR_MAX_SPIN,
                                IDC_CLI_GEAR_MAX_VALUE,
                                IDC_CLI_GEAR_RECORD,
                                IDC_CLI_GEAR_HELP,
                                IDS_CLI_GEARS_HELP};

std::wstring TwoDigits(size_t n)
{
    return plat::FormatW(L"%.2u", static_cast<unsigned>(n));
}

} // namespace

const GearsPageForm& FullGearsPage()
{
    return kFull;
}

const GearsPageForm& RestrictedGearsPage()
{
    return kRestricted;
}

CGeaGearsPage::CGeaGearsPage(CGeaSettingDialog& owner, const GearsPageForm& form)
    : plat::PropertyPage(form.templateId), owner_(owner), instance_(owner.Instance()), form_(form),
      table_(owner.EditedTable())
{
    Map(plat::TCN_SELCHANGE, form_.tabs, &CGeaGearsPage::OnTabChange);
    Map(plat::BN_CLICKED, form_.recordButton, &CGeaGearsPage::OnRecord);
    Map(plat::NM_CUSTOMDRAW, form_.minimumTrackbar, &CGeaGearsPage::OnDrawMinimum);
    Map(plat::NM_CUSTOMDRAW, form_.maximumTrackbar, &CGeaGearsPage::OnDrawMaximum);
    Map(plat::UDN_DELTAPOS, form_.minimumSpin, &CGeaGearsPage::OnSpinMinimum);
    Map(plat::UDN_DELTAPOS, form_.maximumSpin, &CGeaGearsPage::OnSpinMaximum);
    if (form_.countCombo == 0)
        return;
    Map(plat::CBN_SELENDOK, form_.countCombo, &CGeaGearsPage::OnCountChosen);
    Map(plat::CBN_CLOSEUP, form_.countCombo, &CGeaGearsPage::OnCountClosed);
    Map(plat::CBN_SELENDOK, form_.nameCombo, &CGeaGearsPage::OnNameChosen);
    Map(plat::CBN_CLOSEUP, form_.nameCombo, &CGeaGearsPage::OnNameClosed);
}

bool CGeaGearsPage::OnInitDialog()
{
    plat::PropertyPage::OnInitDialog();
    SetDlgItemText(form_.helpStatic, LoadTextW(form_.helpText));
    minimumStatic_.Attach(Item<plat::Static>(form_.minimumValue));
    maximumStatic_.Attach(Item<plat::Static>(form_.maximumValue));
    range_ = instance_.RangeOf(instance_.gearInputClass, instance_.gearCalcVarName);
    gearCount_ = GearCount(table_);
    currentGear_ = 0;
    if (form_.countCombo != 0)
    {
        FillCountCombo();
        FillNameCombo();
    }
    FillTabs();
    const ValueRange shown = range_.value_or(ValueRange{0, 0});
    for (int trackbar : {form_.minimumTrackbar, form_.maximumTrackbar})
    {
        Item<plat::Trackbar>(trackbar).SetRange(shown.minimum, shown.maximum);
        Item<plat::Trackbar>(trackbar).EnableWindow(range_.has_value());
    }
    for (int spin : {form_.minimumSpin, form_.maximumSpin})
        Item<plat::Spin>(spin).EnableWindow(range_.has_value());
    ShowGear();
    if (form_.countCombo == 0)
        return true;
    GotoDlgCtrl(GetDlgItem(form_.countCombo));
    return false;
}

void CGeaGearsPage::PostNcDestroy()
{
    minimumStatic_.Detach();
    maximumStatic_.Detach();
}

void CGeaGearsPage::FillCountCombo()
{
    auto& combo = Item<plat::ComboBox>(form_.countCombo);
    combo.ResetContent();
    for (size_t n = 1; n <= OfferedGears(instance_.maxGears); ++n)
        combo.AddString(TwoDigits(n));
    combo.SetCurSel(static_cast<int>(gearCount_) - 1);
}

void CGeaGearsPage::FillNameCombo()
{
    auto& combo = Item<plat::ComboBox>(form_.nameCombo);
    combo.ResetContent();
    nameValues_ = {GEAR_REVERSE, GEAR_NEUTRAL};
    combo.AddString(LoadTextW(IDS_REVERSE));
    combo.AddString(LoadTextW(IDS_NEUTRAL));
    for (size_t n = 1; n <= OfferedGears(instance_.maxGears); ++n)
    {
        nameValues_.push_back(static_cast<uint16_t>(GEAR_NEUTRAL + n));
        combo.AddString(TwoDigits(n));
    }
}

void CGeaGearsPage::FillTabs()
{
    auto& tabs = Item<plat::TabControl>(form_.tabs);
    tabs.DeleteAllItems();
    for (size_t gear = 0; gear < gearCount_; ++gear)
        tabs.InsertItem(static_cast<int>(gear), GearNameText(WordAt(table_, GearWord(gear, GEAR_NAME))));
    tabs.SetCurSel(static_cast<int>(currentGear_));
}

uint16_t* CGeaGearsPage::GearWordOf(size_t field)
{
    const size_t word = GearWord(currentGear_, field);
    return currentGear_ < gearCount_ && word < table_.size() ? &table_[word] : nullptr;
}

void CGeaGearsPage::ShowGear()
{
    const uint16_t* minimum = GearWordOf(GEAR_MINIMUM);
    const uint16_t* maximum = GearWordOf(GEAR_MAXIMUM);
    const uint16_t* name = GearWordOf(GEAR_NAME);
    if (!minimum || !maximum || !name)
        return;
    Item<plat::Trackbar>(form_.maximumTrackbar).SetPos(*maximum);
    Item<plat::Trackbar>(form_.minimumTrackbar).SetPos(*minimum);
    ShowValue(form_.maximumValue, *maximum);
    ShowValue(form_.minimumValue, *minimum);
    if (form_.nameCombo == 0)
        return;
    const auto found = std::find(nameValues_.begin(), nameValues_.end(), *name);
    const auto neutral = std::find(nameValues_.begin(), nameValues_.end(), GEAR_NEUTRAL);
    nameSelection_ = static_cast<int>((found != nameValues_.end() ? found : neutral) - nameValues_.begin());
    Item<plat::ComboBox>(form_.nameCombo).SetCurSel(nameSelection_);
}

void CGeaGearsPage::ShowValue(int staticId, uint16_t value)
{
    SetDlgItemText(staticId, instance_.ValueText(instance_.gearInputClass, instance_.gearCalcVarName, value));
}

bool CGeaGearsPage::WindowInOrder()
{
    const uint16_t* minimum = GearWordOf(GEAR_MINIMUM);
    const uint16_t* maximum = GearWordOf(GEAR_MAXIMUM);
    if (!minimum || !maximum || *maximum >= *minimum)
        return true;
    GotoDlgCtrl(GetDlgItem(form_.minimumTrackbar));
    Item<plat::TabControl>(form_.tabs).SetCurSel(static_cast<int>(currentGear_));
    ShowTextAlone(IDS_GEAR_WINDOW_REVERSED);
    return false;
}

bool CGeaGearsPage::OnKillActive()
{
    if (owner_.SheetReady() && !WindowInOrder())
        return false;
    return plat::PropertyPage::OnKillActive();
}

void CGeaGearsPage::OnTabChange()
{
    if (!WindowInOrder())
        return;
    const int selected = Item<plat::TabControl>(form_.tabs).GetCurSel();
    if (selected < 0 || static_cast<size_t>(selected) >= gearCount_)
        return;
    currentGear_ = static_cast<size_t>(selected);
    ShowGear();
}

void CGeaGearsPage::OnCountChosen()
{
    auto& combo = Item<plat::ComboBox>(form_.countCombo);
    if (!WindowInOrder())
    {
        combo.SetCurSel(static_cast<int>(gearCount_) - 1);
        return;
    }
    const int selected = combo.GetCurSel();
    if (selected >= 0)
        ResizeGears(static_cast<size_t>(selected) + 1);
}

void CGeaGearsPage::OnCountClosed()
{
    Item<plat::ComboBox>(form_.countCombo).SetCurSel(static_cast<int>(gearCount_) - 1);
}

void CGeaGearsPage::OnNameChosen()
{
    const int selected = Item<plat::ComboBox>(form_.nameCombo).GetCurSel();
    uint16_t* name = GearWordOf(GEAR_NAME);
    if (selected < 0 || static_cast<size_t>(selected) >= nameValues_.size() || !name)
        return;
    nameSelection_ = selected;
    *name = nameValues_[static_cast<size_t>(selected)];
    Item<plat::TabControl>(form_.tabs).SetItemText(static_cast<int>(currentGear_), GearNameText(*name));
}

void CGeaGearsPage::OnNameClosed()
{
    Item<plat::ComboBox>(form_.nameCombo).SetCurSel(nameSelection_);
}

// New gears take the whole range and the name after the one before; removed gears go from the end.
void CGeaGearsPage::ResizeGears(size_t count)
{
    auto& tabs = Item<plat::TabControl>(form_.tabs);
    const ValueRange fill = range_.value_or(ValueRange{0, 0});
    while (gearCount_ < count)
    {
        const uint16_t previous = WordAt(table_, GearWord(gearCount_ - 1, GEAR_NAME));
        const uint16_t name = static_cast<uint16_t>(previous + 1);
        table_.insert(table_.end(), {ClampedWord(fill.minimum, fill), ClampedWord(fill.maximum, fill), name});
        tabs.InsertItem(static_cast<int>(gearCount_), GearNameText(name));
        ++gearCount_;
    }
    while (gearCount_ > count)
    {
        --gearCount_;
        tabs.DeleteItem(static_cast<int>(gearCount_));
        table_.resize(table_.size() - GEARBOX_GEAR_WORDS);
    }
    table_[0] = static_cast<uint16_t>(2 * table_.size());
    if (currentGear_ >= gearCount_)
    {
        currentGear_ = gearCount_ - 1;
        tabs.SetCurSel(static_cast<int>(currentGear_));
        ShowGear();
    }
}

void CGeaGearsPage::OnRecord()
{
    if (owner_.RunRecording())
        ShowGear();
}

void CGeaGearsPage::FollowTrackbar(int trackbar, int valueStatic, size_t field)
{
    uint16_t* word = GearWordOf(field);
    if (!word || !range_)
        return;
    *word = ClampedWord(Item<plat::Trackbar>(trackbar).GetPos(), *range_);
    ShowValue(valueStatic, *word);
}

void CGeaGearsPage::StepWord(const plat::Notification& n, int trackbar, int valueStatic, size_t field)
{
    uint16_t* word = GearWordOf(field);
    if (!word || !range_)
        return;
    StepInRange(*word, n.delta, *range_);
    ShowValue(valueStatic, *word);
    Item<plat::Trackbar>(trackbar).SetPos(*word);
}
