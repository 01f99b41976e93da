#include "CalAffDialog.h"

#include "PilInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Text.h"
#include "plat/Trackbar.h"

#include <algorithm>
#include <utility>

using namespace vyrpil;

namespace
{

constexpr uint16_t CONFIGURABLE_BITS = 0x1FFF;
constexpr uint16_t MIDDLE = 0x8000;

InitGroup GroupOf(uint16_t type)
{
    switch (type)
    {
    case PILOT_COORDINATE:
    case PILOT_SIGNED_DIVISION:
        return InitGroup::Forced;
    case PILOT_AVERAGE:
    case PILOT_INTEGRAL:
        return InitGroup::Memorised;
    case PILOT_MASK_ANY_SET:
    case PILOT_MASK_ANY_RESET:
    case PILOT_MASK_ALL_SET:
    case PILOT_MASK_ALL_RESET:
        return InitGroup::State;
    default:
        return InitGroup::None;
    }
}

uint16_t StateValue(uint16_t value)
{
    return value <= 1 ? value : 0;
}

// The record as the dialog opens it: structure marks set, only the allowed bits, one type and
// the initialisation bits and parameters that type keeps.
std::vector<uint16_t> NormalisedRecord(std::span<const uint16_t> stored, uint16_t allowed)
{
    std::vector<uint16_t> r = EditedRecord(stored);
    // A record short of words (re-read since its check) is edited whole.
    if (r.size() < RECORD_WORDS)
        r.resize(RECORD_WORDS, 0);
    uint16_t& w = r[REC_CONFIGURATION];
    w &= allowed;
    const uint16_t low = w & CONFIGURABLE_BITS;
    const auto type = static_cast<uint16_t>(low & (~low + 1));
    switch (GroupOf(type))
    {
    case InitGroup::Forced:
        w = type | (w & INIT_FORCED_VALUE);
        if (type == PILOT_SIGNED_DIVISION)
            r[REC_FIRST_VALUE] = 0;
        return r;
    case InitGroup::Memorised:
    case InitGroup::State:
        if (!(w & INIT_MEMORISED))
            w &= ~INIT_FORCE_MEMORISED;
        w = type | (w & MEMORISATION_BITS);
        if (GroupOf(type) == InitGroup::State)
        {
            r[REC_FIRST_VALUE] = StateValue(r[REC_FIRST_VALUE]);
            r[REC_SECOND_VALUE] = StateValue(r[REC_SECOND_VALUE]);
        }
        return r;
    case InitGroup::None:
        w = type;
        r[REC_FIRST_VALUE] = r[REC_SECOND_VALUE] = type == PILOT_DIFFERENTIAL ? MIDDLE : 0;
        return r;
    }
    return r;
}

uint32_t NoteOf(uint16_t type)
{
    const size_t t = TypeNumber(type);
    return t == 0 ? IDS_NOTE_NOT_ACTIVE : IDS_NOTE_COORDINATE + static_cast<uint32_t>(t - 1);
}

} // namespace

CZorCalAffDialog::CZorCalAffDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption,
                                   size_t module)
    : plat::Dialog(IDD_MODULE_SETTINGS, parent), instance_(instance), caption_(std::move(caption)),
      module_(module), allowed_(instance.AllowedTypesOf(module)),
      record_(NormalisedRecord(instance.RecordOf(module), allowed_))
{
    Map(plat::CBN_SELENDOK, IDC_TYPE, &CZorCalAffDialog::OnTypeChosen);
    Map(plat::CBN_CLOSEUP, IDC_TYPE, &CZorCalAffDialog::OnTypeListClosed);
    Map(
        plat::NM_CUSTOMDRAW, IDC_VALUE_TRACKBAR, [this](plat::Notification& n) { return OnTrackbarDraw(n); });
    Map(plat::UDN_DELTAPOS, IDC_VALUE_SPIN, [this](plat::Notification& n) { return OnSpinDelta(n); });
    Map(plat::BN_CLICKED, IDC_MEMORISED, &CZorCalAffDialog::OnMemorisedClicked);
    Map(plat::BN_CLICKED, IDC_FORCED, &CZorCalAffDialog::OnForcedClicked);
    Map(plat::BN_CLICKED, IDC_STANDARD,
        [this](plat::Notification&)
        {
            OnTransformation(0);
            return intptr_t{0};
        });
    Map(plat::BN_CLICKED, IDC_UNSIGNED,
        [this](plat::Notification&)
        {
            OnTransformation(1);
            return intptr_t{0};
        });
    Map(plat::BN_CLICKED, IDC_HEXADECIMAL,
        [this](plat::Notification&)
        {
            OnTransformation(-1);
            return intptr_t{0};
        });
}

uint16_t CZorCalAffDialog::Type() const
{
    return selection_ >= 0 && static_cast<size_t>(selection_) < types_.size()
               ? types_[static_cast<size_t>(selection_)]
               : 0;
}

InitGroup CZorCalAffDialog::Group() const
{
    return GroupOf(Type());
}

uint16_t& CZorCalAffDialog::Word(size_t w)
{
    return record_[w];
}

size_t CZorCalAffDialog::ParameterWord() const
{
    return Group() == InitGroup::Forced ? REC_SECOND_VALUE : REC_FIRST_VALUE;
}

bool CZorCalAffDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    valueDisplay_.Attach(*GetDlgItem(IDC_VALUE));
    Item<plat::Trackbar>(IDC_VALUE_TRACKBAR).SetRange(0, 0xFFFF, false);
    Item<plat::Trackbar>(IDC_VALUE_TRACKBAR).SetTicFreq(1024);
    FillTypes();
    Refresh();
    size_t count = 0;
    WarnCount(instance_.CheckTypeCount(Type(), count));
    return true;
}

void CZorCalAffDialog::FillTypes()
{
    plat::ComboBox& list = Item<plat::ComboBox>(IDC_TYPE);
    list.ResetContent();
    selection_ = 0;
    types_ = {0};
    list.AddString(LoadTextW(IDS_NOT_ACTIVATED));
    for (const CalculationType& type : CalculationTypes())
    {
        if (!(allowed_ & type.bit))
            continue;
        types_.push_back(type.bit);
        const int entry = list.AddString(LoadTextW(type.nameId));
        if (Word(REC_CONFIGURATION) & type.bit)
            selection_ = entry;
    }
    list.SetCurSel(selection_);
}

void CZorCalAffDialog::Refresh()
{
    Item<plat::Trackbar>(IDC_VALUE_TRACKBAR).SetPos(Word(ParameterWord()), true);
    ShowValue();
    GetDlgItem(IDC_NOTE)->SetWindowText(LoadTextW(NoteOf(Type())));
    ShowLabel();
    const bool coordinate = Type() == PILOT_COORDINATE;
    const auto transformation = static_cast<int16_t>(Word(REC_FIRST_VALUE));
    const std::pair<int, bool> radios[] = {{IDC_STANDARD, transformation == 0},
                                           {IDC_UNSIGNED, transformation > 0},
                                           {IDC_HEXADECIMAL, transformation < 0}};
    for (const auto& [id, checked] : radios)
    {
        GetDlgItem(id)->ShowWindow(coordinate);
        Item<plat::Button>(id).SetCheck(checked ? plat::BST_CHECKED : plat::BST_UNCHECKED);
    }
    EnableControls();
}

void CZorCalAffDialog::ShowValue()
{
    const uint16_t type = Type();
    std::string text;
    switch (Group())
    {
    case InitGroup::Forced:
        if (Word(REC_CONFIGURATION) & INIT_FORCED_VALUE)
            text = instance_.ValueText(Word(REC_SECOND_VALUE), module_, type, true, Word(REC_FIRST_VALUE));
        break;
    case InitGroup::State:
        Word(REC_FIRST_VALUE) = StateValue(Word(REC_FIRST_VALUE));
        Word(REC_SECOND_VALUE) = StateValue(Word(REC_SECOND_VALUE));
        text = instance_.ValueText(Word(REC_FIRST_VALUE), module_, type);
        break;
    default:
        text = instance_.ValueText(Word(REC_FIRST_VALUE), module_, type);
        break;
    }
    GetDlgItem(IDC_VALUE)->SetWindowText(plat::AnsiToWide(text));
    GetDlgItem(IDC_VALUE)->Invalidate();
}

void CZorCalAffDialog::ShowLabel()
{
    const uint16_t type = Type();
    std::wstring label = LoadTextW(IDS_LABEL_SELECTION);
    if (type != 0)
    {
        const bool onInput = type == PILOT_AVERAGE || type == PILOT_DIFFERENTIAL;
        std::string name;
        std::wstring text;
        const bool named =
            onInput ? GetVariableNameById(
                          instance_,
                          static_cast<int32_t>(Word(REC_VERTICAL_HIGH) << 16 | Word(REC_VERTICAL_LOW)), name)
                    : !(name = instance_.GetVariableName(module_)).empty();
        if (named && GetVariableTextEx(instance_, name, text))
        {
            label = LoadTextW(IDS_LABEL_ON);
            const size_t at = label.find(L"%1");
            if (at != std::wstring::npos)
                label.replace(at, 2, text);
        }
        else if (onInput)
        {
            label = LoadTextW(IDS_LABEL_TO_SELECT);
        }
    }
    GetDlgItem(IDC_TYPE_LABEL)->SetWindowText(label);
}

void CZorCalAffDialog::EnableControls()
{
    const InitGroup group = Group();
    const uint16_t w = Word(REC_CONFIGURATION);
    auto& memorised = Item<plat::Button>(IDC_MEMORISED);
    auto& forced = Item<plat::Button>(IDC_FORCED);
    const auto enable = [this](int id, bool on) { GetDlgItem(id)->EnableWindow(on); };
    const auto check = [](plat::Button& box, bool on)
    { box.SetCheck(on ? plat::BST_CHECKED : plat::BST_UNCHECKED); };
    enable(IDC_INIT_GROUP, group != InitGroup::None);
    GetDlgItem(IDC_VALUE_LABEL)
        ->SetWindowText(
            LoadTextW(group == InitGroup::Forced ? IDS_VALUE_BEFORE_CALCULATION : IDS_VALUE_WITHOUT_MEMORY));
    switch (group)
    {
    case InitGroup::Forced:
    {
        const bool on = w & INIT_FORCED_VALUE;
        enable(IDC_MEMORISED, false);
        enable(IDC_FORCED, true);
        check(forced, on);
        enable(IDC_VALUE_SPIN, on);
        enable(IDC_VALUE_TRACKBAR, on);
        enable(IDC_VALUE, on);
        break;
    }
    case InitGroup::Memorised:
    case InitGroup::State:
    {
        const bool kept = w & INIT_MEMORISED;
        enable(IDC_MEMORISED, true);
        check(memorised, kept);
        enable(IDC_FORCED, kept);
        check(forced, kept && (w & INIT_FORCE_MEMORISED));
        enable(IDC_VALUE_SPIN, true);
        enable(IDC_VALUE_TRACKBAR, group == InitGroup::Memorised);
        enable(IDC_VALUE, true);
        break;
    }
    case InitGroup::None:
        enable(IDC_MEMORISED, false);
        check(memorised, false);
        enable(IDC_FORCED, false);
        check(forced, false);
        enable(IDC_VALUE_SPIN, false);
        enable(IDC_VALUE_TRACKBAR, false);
        enable(IDC_VALUE, false);
        break;
    }
    GetDlgItem(IDC_VALUE)->Invalidate();
}

void CZorCalAffDialog::WarnCount(bool canTake)
{
    const uint16_t type = Type();
    if (canTake || type == 0)
        return;
    const size_t t = TypeNumber(type);
    size_t count = 0;
    instance_.CheckTypeCount(type, count);
    const std::wstring text = LoadTextW(IDS_TOO_MANY_BEFORE) + LoadTextW(CalculationTypes()[t - 1].nameId) +
                              LoadTextW(IDS_TOO_MANY_COUNT) + std::to_wstring(count) +
                              LoadTextW(IDS_TOO_MANY_AFTER) + L" " +
                              std::to_wstring(MaximumCount(instance_.limits, t));
    ShowMachineMessage(instance_, text, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

void CZorCalAffDialog::OnTypeChosen()
{
    const int chosen = Item<plat::ComboBox>(IDC_TYPE).GetCurSel();
    if (chosen == selection_ || chosen < 0 || static_cast<size_t>(chosen) >= types_.size())
        return;
    selection_ = chosen;
    Word(REC_CONFIGURATION) &= CONFIGURABLE_BITS;
    const uint16_t type = Type();
    uint16_t first = 0;
    uint16_t second = 0;
    if (type == PILOT_COORDINATE || type == PILOT_SIGNED_DIVISION)
        second = MIDDLE;
    if (type == PILOT_DIFFERENTIAL || type == PILOT_INTEGRAL)
        first = second = MIDDLE;
    Word(REC_FIRST_VALUE) = first;
    Word(REC_SECOND_VALUE) = second;
    Refresh();
    size_t count = 0;
    WarnCount(instance_.CanTakeType(type, module_, count));
}

void CZorCalAffDialog::OnTypeListClosed()
{
    Item<plat::ComboBox>(IDC_TYPE).SetCurSel(selection_);
}

intptr_t CZorCalAffDialog::OnTrackbarDraw(plat::Notification& n)
{
    (void)n;
    const InitGroup group = Group();
    if (group != InitGroup::Forced && group != InitGroup::Memorised)
        return 0;
    const auto position = static_cast<uint16_t>(Item<plat::Trackbar>(IDC_VALUE_TRACKBAR).GetPos());
    uint16_t& word = Word(ParameterWord());
    if (position != word)
    {
        word = position;
        ShowValue();
    }
    return 0;
}

intptr_t CZorCalAffDialog::OnSpinDelta(plat::Notification& n)
{
    const InitGroup group = Group();
    if (group == InitGroup::None || n.delta == 0)
        return 0;
    uint16_t& word = Word(ParameterWord());
    const bool up = n.delta < 0;
    const uint16_t highest = group == InitGroup::State ? 1 : 0xFFFF;
    if ((up && word >= highest) || (!up && (word == 0 || word > highest)))
        return 0;
    word = static_cast<uint16_t>(up ? word + 1 : word - 1);
    ShowValue();
    Item<plat::Trackbar>(IDC_VALUE_TRACKBAR).SetPos(word, true);
    return 0;
}

void CZorCalAffDialog::OnMemorisedClicked()
{
    if (Item<plat::Button>(IDC_MEMORISED).GetCheck() == plat::BST_CHECKED)
        Word(REC_CONFIGURATION) |= MEMORISATION_BITS;
    else
        Word(REC_CONFIGURATION) &= static_cast<uint16_t>(~MEMORISATION_BITS);
    Refresh();
}

void CZorCalAffDialog::OnForcedClicked()
{
    const InitGroup group = Group();
    const bool on = Item<plat::Button>(IDC_FORCED).GetCheck() == plat::BST_CHECKED;
    uint16_t bit = 0;
    if (group == InitGroup::Forced)
        bit = INIT_FORCED_VALUE;
    else if (group == InitGroup::Memorised || group == InitGroup::State)
        bit = INIT_FORCE_MEMORISED;
    if (on)
        Word(REC_CONFIGURATION) |= bit;
    else
        Word(REC_CONFIGURATION) &= static_cast<uint16_t>(~bit);
    Refresh();
}

void CZorCalAffDialog::OnTransformation(int16_t transformation)
{
    Word(REC_FIRST_VALUE) = static_cast<uint16_t>(transformation);
    Refresh();
}

bool CZorCalAffDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    const InitGroup group = Group();
    const uint32_t initText = group == InitGroup::Forced ? IDS_HELP_FORCED
                              : group == InitGroup::None ? IDS_HELP_NO_INIT
                                                         : IDS_HELP_MEMORISED;
    const HelpRange ranges[] = {
        {IDC_TYPE_GROUP, IDC_TYPE_LABEL, IDS_HELP_TYPE},
        {IDC_MEMORISED, IDC_MEMORISED, initText},
        {IDC_VALUE_TRACKBAR, IDC_INIT_GROUP, initText},
        {IDC_VALUE, IDC_VALUE, initText},
        {IDC_VALUE_LABEL, IDC_VALUE_LABEL, initText},
        {IDC_FORCED, IDC_FORCED, initText},
        {IDC_STANDARD, IDC_STANDARD, IDS_HELP_TRANSFORMATION},
        {IDC_UNSIGNED, IDC_UNSIGNED, IDS_HELP_TRANSFORMATION},
        {IDC_HEXADECIMAL, IDC_HEXADECIMAL, IDS_HELP_TRANSFORMATION},
    };
    return ShowHelpPopup(this, ranges, info.controlId, info.mousePos.x, info.mousePos.y);
}

void CZorCalAffDialog::OnOK()
{
    const InitGroup group = Group();
    const uint16_t type = Type();
    uint16_t& w = Word(REC_CONFIGURATION);
    w = type;
    const bool memorised = Item<plat::Button>(IDC_MEMORISED).GetCheck() == plat::BST_CHECKED;
    const bool forced = Item<plat::Button>(IDC_FORCED).GetCheck() == plat::BST_CHECKED;
    if ((group == InitGroup::Memorised || group == InitGroup::State) && memorised)
        w |= forced ? MEMORISATION_BITS : INIT_MEMORISED;
    if (group == InitGroup::Forced && forced)
        w |= INIT_FORCED_VALUE;
    if (type == PILOT_DIFFERENTIAL)
        Word(REC_FIRST_VALUE) = MIDDLE;
    if (type == PILOT_TEMPORAL || type == 0)
        Word(REC_FIRST_VALUE) = 0;
    if (type == 0)
    {
        Word(REC_VERTICAL_LOW) = 0;
        Word(REC_VERTICAL_HIGH) = 0xFFFF;
        Word(REC_HORIZONTAL_LOW) = 0;
        Word(REC_HORIZONTAL_HIGH) = 0xFFFF;
    }
    EndDialog(plat::IDOK);
}
