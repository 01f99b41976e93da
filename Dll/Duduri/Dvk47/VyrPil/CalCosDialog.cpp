#include "CalCosDialog.h"

#include "PasteRecord.h"
#include "PilInstance.h"
#include "StringIds.h"

#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Static.h"
#include "plat/Text.h"

#include <algorithm>
#include <utility>

using namespace vyrpil;

namespace
{

constexpr int kColouredStatics[] = {IDC_PASTE_TYPE, IDC_PASTE_INIT_MODE, IDC_PASTE_VERTICAL_TEXT,
                                    IDC_PASTE_HORIZONTAL_TEXT};

// The entry the combos start on: the host's current text slot's place in its slot list, the first
// entry when it is not there.
int CurrentSlot(CPilInstance& instance)
{
    std::vector<int32_t> slots;
    int32_t current = 0;
    if (!GetTextSlots(instance, slots) || !GetCurrentTextSlot(instance, current))
        return 0;
    const auto it = std::find(slots.begin(), slots.end(), current);
    return it == slots.end() ? 0 : static_cast<int>(it - slots.begin());
}

// The text of a scale input found in this Calibset; the "unknown" text for none.
std::wstring InputText(CPilInstance& instance, const std::string& name, int32_t id)
{
    if (id == -1)
        return LoadTextW(IDS_NO_INPUT_SELECTED);
    std::wstring text;
    GetVariableTextEx(instance, name, text);
    return text;
}

// What the dialog shows of the copied initialisation (no text: 0) and whether it can be pasted.
struct Initialisation
{
    uint32_t text;
    bool pastable;
};

Initialisation InitialisationOf(uint16_t e, uint16_t type)
{
    switch (type)
    {
    case 0:
        return {0, false};
    case PILOT_COORDINATE:
    case PILOT_SIGNED_DIVISION:
        return {e & INIT_FORCED_VALUE ? IDS_PASTE_FORCED : IDS_PASTE_BY_ECU, true};
    case PILOT_DIFFERENTIAL:
    case PILOT_TEMPORAL:
        return {IDS_PASTE_BY_ECU, false};
    default:
        if ((e & MEMORISATION_BITS) == MEMORISATION_BITS)
            return {IDS_PASTE_REINITIALISED, true};
        return {e & INIT_MEMORISED ? IDS_PASTE_MEMORISED : IDS_PASTE_FIXED, true};
    }
}

} // namespace

CZorCalCosDialog::CZorCalCosDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption,
                                   size_t module)
    : plat::Dialog(IDD_SPECIAL_PASTE, parent), caption_(std::move(caption)),
      combos_{
          {{IDC_PASTE_VARIABLE_HEADING, IDC_PASTE_VARIABLE_HEADING_CHECK, &CPilCopyBuffer::variableHeadings},
           {IDC_PASTE_VARIABLE_COMMENT, IDC_PASTE_VARIABLE_COMMENT_CHECK, &CPilCopyBuffer::variableComments},
           {IDC_PASTE_MAP_HEADING, IDC_PASTE_MAP_HEADING_CHECK, &CPilCopyBuffer::mapHeadings},
           {IDC_PASTE_MAP_COMMENT, IDC_PASTE_MAP_COMMENT_CHECK, &CPilCopyBuffer::mapComments}}}
{
    const int slot = CurrentSlot(instance);
    for (TextCombo& c : combos_)
    {
        c.slot = slot;
        MapCombo(c);
    }
    allowed_ = instance.AllowedTypesOf(module);
    record_ = EditedRecord(instance.RecordOf(module));
    // A record short of words (re-read since its check) is pasted onto whole.
    if (record_.size() < RECORD_WORDS)
        record_.resize(RECORD_WORDS, 0);
    chosen_.buffer = instance.copyBuffer;
    verticalId_ = VariableIdOrNone(instance, chosen_.buffer.verticalName);
    verticalText_ = InputText(instance, chosen_.buffer.verticalName, verticalId_);
    horizontalId_ = VariableIdOrNone(instance, chosen_.buffer.horizontalName);
    horizontalText_ = InputText(instance, chosen_.buffer.horizontalName, horizontalId_);
}

// Each combo commits a pending edit before its list, its selection or the focus moves on; the
// commit that the focus moving to the combo's own check box makes leaves that box to the click.
void CZorCalCosDialog::MapCombo(TextCombo& c)
{
    Map(plat::CBN_EDITCHANGE, c.combo,
        [this, &c](plat::Notification&) -> intptr_t
        {
            c.pendingText = Combo(c).GetWindowText();
            c.pending = true;
            return 0;
        });
    Map(plat::CBN_KILLFOCUS, c.combo,
        [this, &c](plat::Notification& n) -> intptr_t
        {
            if (c.pending)
                Commit(c, !(n.other && n.other == GetDlgItem(c.check)));
            return 0;
        });
    Map(plat::CBN_DROPDOWN, c.combo,
        [this, &c](plat::Notification&) -> intptr_t
        {
            if (c.pending)
                Commit(c, true);
            return 0;
        });
    Map(plat::CBN_SELCHANGE, c.combo,
        [this, &c](plat::Notification&) -> intptr_t
        {
            if (Combo(c).GetDroppedState())
                TakeSelection(c);
            return 0;
        });
    Map(plat::CBN_SELENDOK, c.combo,
        [this, &c](plat::Notification&) -> intptr_t
        {
            if (c.pending || !Combo(c).GetDroppedState())
                TakeSelection(c);
            return 0;
        });
    Map(plat::CBN_CLOSEUP, c.combo,
        [this, &c](plat::Notification&) -> intptr_t
        {
            if (c.pending)
                Commit(c, true);
            else
                Combo(c).SetCurSel(c.slot);
            return 0;
        });
}

plat::ComboBox& CZorCalCosDialog::Combo(const TextCombo& c)
{
    return Item<plat::ComboBox>(c.combo);
}

void CZorCalCosDialog::TakeSelection(TextCombo& c)
{
    if (c.pending)
        Commit(c, true);
    else
        c.slot = Combo(c).GetCurSel();
}

void CZorCalCosDialog::Commit(TextCombo& c, bool tick)
{
    c.pending = false;
    std::vector<std::string>& list = chosen_.buffer.*c.list;
    if (c.slot < 0 || static_cast<size_t>(c.slot) >= list.size())
        return;
    plat::ComboBox& box = Combo(c);
    box.DeleteString(c.slot);
    box.InsertString(c.slot, c.pendingText);
    box.SetCurSel(c.slot);
    list[static_cast<size_t>(c.slot)] = plat::WideToAnsi(c.pendingText);
    if (tick && autoTick_ && !IsDlgButtonChecked(c.check))
        CheckDlgButton(c.check, plat::BST_CHECKED);
}

bool CZorCalCosDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    for (size_t k = 0; k < statics_.size(); ++k)
        statics_[k].Attach(Item<plat::Static>(kColouredStatics[k]));
    FillConfiguration();
    for (TextCombo& c : combos_)
        FillCombo(c);
    return true;
}

void CZorCalCosDialog::PostNcDestroy()
{
    for (CColorStatic& s : statics_)
        s.Detach();
}

void CZorCalCosDialog::FillCombo(TextCombo& c)
{
    plat::ComboBox& box = Combo(c);
    box.ResetContent();
    const std::vector<std::string>& list = chosen_.buffer.*c.list;
    for (const std::string& text : list)
        box.AddString(plat::AnsiToWide(text));
    box.SetCurSel(static_cast<size_t>(c.slot) < list.size() ? c.slot : -1);
}

void CZorCalCosDialog::FillConfiguration()
{
    for (int id : {IDC_PASTE_VARIABLE_HEADING_CHECK, IDC_PASTE_VARIABLE_COMMENT_CHECK,
                   IDC_PASTE_MAP_HEADING_CHECK, IDC_PASTE_MAP_COMMENT_CHECK})
        CheckDlgButton(id, plat::BST_UNCHECKED);
    for (int id : {IDC_PASTE_CONFIGURATION, IDC_PASTE_INIT, IDC_PASTE_VERTICAL, IDC_PASTE_HORIZONTAL})
        CheckDlgButton(id, plat::BST_CHECKED);
    const uint16_t e = RecordWord(chosen_.buffer.recordWords, REC_CONFIGURATION);
    if (e & ~allowed_)
    {
        // The destination does not allow the copied type or initialisation.
        SetDlgItemText(IDC_PASTE_TYPE, LoadTextW(IDS_PASTE_UNKNOWN));
        SetDlgItemText(IDC_PASTE_INIT_MODE, L"");
        Disable(IDC_PASTE_CONFIGURATION);
        Disable(IDC_PASTE_INIT);
    }
    else
    {
        const uint16_t type = LowestTypeBit(e);
        SetDlgItemText(IDC_PASTE_TYPE,
                       LoadTextW(type ? CalculationTypes()[TypeNumber(type) - 1].nameId : IDS_NOT_ACTIVATED));
        const Initialisation init = InitialisationOf(e, type);
        SetDlgItemText(IDC_PASTE_INIT_MODE, init.text ? LoadTextW(init.text) : L"");
        if (!init.pastable)
            Disable(IDC_PASTE_INIT);
    }
    SetDlgItemText(IDC_PASTE_VERTICAL_TEXT, verticalText_);
    SetDlgItemText(IDC_PASTE_HORIZONTAL_TEXT, horizontalText_);
    autoTick_ = true;
}

void CZorCalCosDialog::Disable(int checkId)
{
    CheckDlgButton(checkId, plat::BST_UNCHECKED);
    GetDlgItem(checkId)->EnableWindow(false);
}

void CZorCalCosDialog::OnOK()
{
    plat::Dialog::OnOK();
    const auto checked = [this](int id) { return IsDlgButtonChecked(id) == plat::BST_CHECKED; };
    SpecialPaste& p = chosen_;
    p.variableHeadings = checked(IDC_PASTE_VARIABLE_HEADING_CHECK);
    p.variableComments = checked(IDC_PASTE_VARIABLE_COMMENT_CHECK);
    p.mapHeadings = checked(IDC_PASTE_MAP_HEADING_CHECK);
    p.mapComments = checked(IDC_PASTE_MAP_COMMENT_CHECK);
    p.map = checked(IDC_PASTE_CONFIGURATION);
    p.record = record_;
    PasteConfiguration(p.record, p.buffer.recordWords, p.map, checked(IDC_PASTE_INIT));
    if (checked(IDC_PASTE_VERTICAL))
        StorePairInput(p.record, REC_VERTICAL_LOW, verticalId_);
    if (checked(IDC_PASTE_HORIZONTAL))
        StorePairInput(p.record, REC_HORIZONTAL_LOW, horizontalId_);
}
