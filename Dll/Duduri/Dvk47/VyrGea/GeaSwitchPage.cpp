#include "GeaSwitchPage.h"

#include "GeaControls.h"
#include "GeaSettingDialog.h"
#include "GeaTable.h"
#include "StringIds.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Notifications.h"
#include "plat/Spin.h"
#include "plat/Static.h"
#include "plat/Text.h"
#include "plat/Trackbar.h"

namespace
{

constexpr uint16_t NO_UPSHIFT_THRESHOLD = 0xFFFF;

const SwitchPageForm kFull{IDD_SWITCH,
                           IDC_SWITCH_TYPE,
                           IDC_SWITCH_TYPE_LABEL,
                           IDC_SWITCH_UP_TRACK,
                           IDC_SWITCH_UP_SPIN,
                           IDC_SWITCH_UP_VALUE,
                           IDC_SWITCH_DOWN_TRACK,
                           IDC_SWITCH_DOWN_SPIN,
                           IDC_SWITCH_DOWN_VALUE,
                           IDC_SWITCH_HELP,
                           IDS_SWITCH_HELP};
const SwitchPageForm kRestricted{IDD_CLI_SWITCH,
                                 0,
                                 0,
                                 IDC_CLI_SWITCH_UP_TRACK,
                                 IDC_CLI_SWITCH_UP_SPIN,
                                 IDC_CLI_SWITCH_UP_VALUE,
                                 IDC_CLI_SWITCH_DOWN_TRACK,
                                 IDC_CLI_SWITCH_DOWN_SPIN,
                                 IDC_CLI_SWITCH_DOWN_VALUE,
                                 IDC_CLI_SWITCH_HELP,
                                 IDS_CLI_SWITCH_HELP};

// The word the label names the switch input's kind by.
uint32_t InputKindText(uint32_t inputClass)
{
    const uint32_t kind = inputClass & 0x118;
    if (kind == 0x8)
        return IDS_ANALOG_INPUT;
    if (kind == 0x10 || kind == 0x100)
        return IDS_LOGIC_INPUT;
    if ((inputClass & 0x18) == 0x18)
        return IDS_MIXED_INPUT;
    if (inputClass & 0x20)
        return IDS_DIFFERENTIAL_INPUT;
    if (inputClass & 0x4000)
        return IDS_TRANSMISSION_INPUT;
    return IDS_CALCULATED_INPUT;
}

} // namespace

const SwitchPageForm& FullSwitchPage()
{
    return kFull;
}

const SwitchPageForm& RestrictedSwitchPage()
{
    return kRestricted;
}

CGeaSwitchPage::CGeaSwitchPage(CGeaSettingDialog& owner, const SwitchPageForm& form)
    : plat::PropertyPage(form.templateId), instance_(owner.Instance()), form_(form),
      table_(owner.EditedTable())
{
    Map(plat::NM_CUSTOMDRAW, form_.upshiftTrackbar, &CGeaSwitchPage::OnDrawUpshift);
    Map(plat::NM_CUSTOMDRAW, form_.downshiftTrackbar, &CGeaSwitchPage::OnDrawDownshift);
    Map(plat::UDN_DELTAPOS, form_.upshiftSpin, &CGeaSwitchPage::OnSpinUpshift);
    Map(plat::UDN_DELTAPOS, form_.downshiftSpin, &CGeaSwitchPage::OnSpinDownshift);
    if (form_.typeCombo == 0)
        return;
    Map(plat::CBN_SELENDOK, form_.typeCombo, &CGeaSwitchPage::OnTypeChosen);
    Map(plat::CBN_CLOSEUP, form_.typeCombo, &CGeaSwitchPage::OnTypeClosed);
}

bool CGeaSwitchPage::OnInitDialog()
{
    plat::PropertyPage::OnInitDialog();
    SetDlgItemText(form_.helpStatic, LoadTextW(form_.helpText));
    upshiftStatic_.Attach(Item<plat::Static>(form_.upshiftValue));
    downshiftStatic_.Attach(Item<plat::Static>(form_.downshiftValue));
    if (form_.typeLabel != 0)
        ShowTypeLabel();
    range_ = instance_.RangeOf(instance_.switchInputClass, instance_.switchCalcVarName);
    if (form_.typeCombo != 0)
        FillSwitchTypes();
    RefreshThresholds();
    return true;
}

void CGeaSwitchPage::PostNcDestroy()
{
    upshiftStatic_.Detach();
    downshiftStatic_.Detach();
}

void CGeaSwitchPage::ShowTypeLabel()
{
    SetDlgItemText(form_.typeLabel,
                   LoadTextWithInsert(IDS_SWITCH_TYPE_LABEL, InputKindText(instance_.switchInputClass)));
}

// A calculated switch offers its variable alone; another input the types the ECU and the input
// allow.
void CGeaSwitchPage::FillSwitchTypes()
{
    auto& combo = Item<plat::ComboBox>(form_.typeCombo);
    combo.ResetContent();
    typeValues_.clear();
    typeSelection_ = -1;
    const uint32_t inputClass = instance_.switchInputClass;
    if (inputClass & CALCULATED_CLASS)
    {
        std::string description;
        GetVariableText(instance_, instance_.switchCalcVarName, description);
        combo.AddString(plat::AnsiToWide(description));
        typeValues_.push_back(0);
        typeSelection_ = 0;
        combo.SetCurSel(typeSelection_);
        return;
    }
    struct Type
    {
        uint16_t bit;
        uint32_t text;
    };
    for (const Type& type :
         {Type{GEA_ON_OFF_SWITCH, IDS_ON_OFF_SWITCH}, Type{GEA_ANALOG_SWITCH, IDS_ANALOG_SWITCH}})
    {
        if (!(instance_.gearOptions & type.bit) || !vyrgea::SwitchSuits(type.bit, inputClass))
            continue;
        combo.AddString(LoadTextW(type.text));
        typeValues_.push_back(type.bit);
        if (table_[GEA_SWITCH] & type.bit)
            typeSelection_ = static_cast<int>(typeValues_.size()) - 1;
    }
    combo.SetCurSel(typeSelection_);
}

bool CGeaSwitchPage::OnOffSwitch() const
{
    return (table_[GEA_SWITCH] & GEA_ON_OFF_SWITCH) != 0;
}

// An On-Off switch has no thresholds; an analog one's stay inside the input's range.
void CGeaSwitchPage::RefreshThresholds()
{
    const bool onOff = OnOffSwitch();
    if (onOff)
    {
        table_[GEA_DOWNSHIFT_THRESHOLD] = 0;
        table_[GEA_UPSHIFT_THRESHOLD] = NO_UPSHIFT_THRESHOLD;
    }
    else if (range_)
    {
        table_[GEA_DOWNSHIFT_THRESHOLD] = ClampedWord(table_[GEA_DOWNSHIFT_THRESHOLD], *range_);
        table_[GEA_UPSHIFT_THRESHOLD] = ClampedWord(table_[GEA_UPSHIFT_THRESHOLD], *range_);
    }
    const ValueRange shown = onOff || !range_ ? ValueRange{0, 0xFFFF} : *range_;
    const bool movable = !onOff && range_.has_value();
    struct Threshold
    {
        int trackbar, spin, value;
        size_t word;
    };
    for (const Threshold& t :
         {Threshold{form_.upshiftTrackbar, form_.upshiftSpin, form_.upshiftValue, GEA_UPSHIFT_THRESHOLD},
          Threshold{form_.downshiftTrackbar, form_.downshiftSpin, form_.downshiftValue,
                    GEA_DOWNSHIFT_THRESHOLD}})
    {
        auto& trackbar = Item<plat::Trackbar>(t.trackbar);
        trackbar.SetRange(shown.minimum, shown.maximum);
        trackbar.SetPos(onOff ? 0 : table_[t.word]);
        trackbar.EnableWindow(movable);
        Item<plat::Spin>(t.spin).EnableWindow(movable);
        Item<plat::Static>(t.value).EnableWindow(!onOff);
        if (onOff)
            SetDlgItemText(t.value, L"");
        else
            ShowValue(t.value, table_[t.word]);
    }
}

void CGeaSwitchPage::ShowValue(int staticId, uint16_t value)
{
    SetDlgItemText(staticId,
                   instance_.ValueText(instance_.switchInputClass, instance_.switchCalcVarName, value));
}

void CGeaSwitchPage::OnTypeChosen()
{
    const int selected = Item<plat::ComboBox>(form_.typeCombo).GetCurSel();
    if (selected < 0 || static_cast<size_t>(selected) >= typeValues_.size() || selected == typeSelection_)
        return;
    typeSelection_ = selected;
    uint16_t& word = table_[GEA_SWITCH];
    word = static_cast<uint16_t>((word & ~vyrgea::SWITCH_BITS) | typeValues_[static_cast<size_t>(selected)]);
    if (word & GEA_ON_OFF_SWITCH)
        word &= static_cast<uint16_t>(~(GEA_DOWNSHIFT_THROTTLE_MODIFICATION | GEA_DOWNSHIFT_IGNITION_CUT));
    RefreshThresholds();
}

void CGeaSwitchPage::OnTypeClosed()
{
    Item<plat::ComboBox>(form_.typeCombo).SetCurSel(typeSelection_);
}

void CGeaSwitchPage::FollowTrackbar(int trackbar, int valueStatic, size_t word)
{
    if (OnOffSwitch() || !range_)
        return;
    table_[word] = ClampedWord(Item<plat::Trackbar>(trackbar).GetPos(), *range_);
    ShowValue(valueStatic, table_[word]);
}

void CGeaSwitchPage::StepWord(const plat::Notification& n, int trackbar, int valueStatic, size_t word)
{
    if (OnOffSwitch() || !range_)
        return;
    StepInRange(table_[word], n.delta, *range_);
    ShowValue(valueStatic, table_[word]);
    Item<plat::Trackbar>(trackbar).SetPos(table_[word]);
}
