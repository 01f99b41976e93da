#include "InputsDialog.h"

#include "InputsKinds.h"
#include "InputsTable.h"
#include "SenInstance.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/ListView.h"
#include "plat/Notifications.h"
#include "plat/Text.h"
#include "plat/Window.h"

#include <array>

using namespace vyrsen;

namespace
{

constexpr int LIST_STYLE = plat::LVS_EX_GRIDLINES | plat::LVS_EX_FULLROWSELECT;

// The commentary of each faulty row state, from ROW_CHANNEL_UNKNOWN on.
constexpr std::array<uint32_t, 17> kFaultTexts{
    IDS_CHANNEL_UNKNOWN,
    IDS_KIND_NOT_ALLOWED,
    IDS_BANK_ORDER,
    IDS_MAIN_NOT_AUTOMATIC,
    IDS_MAIN_AUTOMATIC,
    IDS_CALCULATION_MISSING,
    IDS_COMMUNICATION_MISSING,
    IDS_COMMUNICATION_USED,
    IDS_SPEED_CHANNEL_USED,
    IDS_SENSOR_TYPE,
    IDS_TEETH_COUNT,
    IDS_CHANNEL_USED,
    IDS_REPLACEMENT_VARIABLE,
    IDS_REPLACEMENT_USED,
    IDS_ACTIVATION_VARIABLE,
    IDS_INVERSION_VARIABLE,
    IDS_REPLACEMENT_NOT_ALLOWED,
};

const std::wstring kUnknown = L"???";

bool Has(uint32_t kind, uint32_t bits)
{
    return (kind & bits) != 0;
}

} // namespace

std::wstring CZorCalSenDialog::TextOf(const std::string& name)
{
    std::string text;
    return !name.empty() && GetVariableText(inst_, name, text) ? plat::AnsiToWide(text)
                                                               : LoadTextW(IDS_NO_DATA);
}

std::string CZorCalSenDialog::NameOfId(uint32_t id)
{
    std::string name;
    if (id == NO_VARIABLE || !GetVariableNameById(inst_, static_cast<int32_t>(id), name))
        name.clear();
    return name;
}

std::wstring CZorCalSenDialog::TextOfId(uint32_t id)
{
    const std::string name = NameOfId(id);
    return name.empty() ? LoadTextW(IDS_NO_DATA) : TextOf(name);
}

std::wstring CZorCalSenDialog::ChannelNameText(int32_t channel)
{
    const auto l = static_cast<size_t>(channel);
    return channel >= 0 && l < inst_.channelNames.size() ? TextOf(inst_.channelNames[l]) : kUnknown;
}

// A variable the user may not change without every right: a pilot or system one, or one whose
// category cannot be read.
bool CZorCalSenDialog::IsProtected(const std::string& name)
{
    int32_t mask = 0;
    const uint32_t restricted = inst_.userLists[LST_SXC] | inst_.userLists[LST_SYC] |
                                inst_.userLists[LST_PIL] | inst_.userLists[LST_PID];
    return !GetCategoryMask(inst_, name, mask) || (static_cast<uint32_t>(mask) & restricted) != 0;
}

bool CZorCalSenDialog::IsProtectedId(uint32_t id)
{
    const std::string name = NameOfId(id);
    return !name.empty() && IsProtected(name);
}

void CZorCalSenDialog::CollectCandidates()
{
    std::vector<std::string> names;
    GetNameList(inst_, names);
    const auto& lists = inst_.userLists;
    for (const std::string& name : names)
    {
        int32_t kind = -1, attr12 = 0, attr10 = 0, id = 0, mask = 0;
        if (!GetVariableKind(inst_, name, kind) || kind != 0 || !GetVarAttr12(inst_, name, attr12) ||
            attr12 == 0 || !GetVarAttr10(inst_, name, attr10) || attr10 == 0 ||
            !GetVariableId(inst_, name, id))
            continue;
        // A category that cannot be read offers the variable for nothing.
        if (!GetCategoryMask(inst_, name, mask))
            continue;
        const auto category = static_cast<uint32_t>(mask);
        const auto value = static_cast<uint32_t>(id);
        if (category & lists[LST_SEL])
        {
            calculation_.Add(name, value);
            inversion_.Add(name, value);
        }
        if (category & lists[LST_PIL])
            replacement_.Add(name, value);
        if (category & (lists[LST_SEL] | lists[LST_RME] | lists[LST_RXC] | lists[LST_RYC]))
            activation_.Add(name, value);
        if (category & lists[LST_SIC])
            communication_.Add(name, value);
    }
}

void CZorCalSenDialog::SetUpList(int id, bool speed)
{
    plat::ListView& list = Item<plat::ListView>(id);
    list.SetExtendedStyle(LIST_STYLE);
    int column = 0;
    list.InsertColumn(column++, LoadTextW(IDS_COLUMN_MEASUREMENT), plat::LVCFMT_LEFT, 220);
    list.InsertColumn(column++, LoadTextW(IDS_COLUMN_CHANNEL), plat::LVCFMT_LEFT, 200);
    list.InsertColumn(column++, LoadTextW(IDS_COLUMN_CHANNEL_USE), plat::LVCFMT_LEFT, 150);
    if (speed)
    {
        list.InsertColumn(column++, LoadTextW(IDS_COLUMN_TEETH), plat::LVCFMT_LEFT, 80);
        list.InsertColumn(column++, LoadTextW(IDS_COLUMN_INVERSION), plat::LVCFMT_LEFT, 150);
    }
    list.InsertColumn(column, LoadTextW(IDS_COLUMN_COMMENTARY), plat::LVCFMT_LEFT, 1000);
    const std::vector<size_t>& rows = RowsOf(id);
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const size_t m = rows[r];
        list.InsertItem(static_cast<int>(r), m < inst_.measurementNames.size()
                                                 ? TextOf(inst_.measurementNames[m])
                                                 : LoadTextW(IDS_NO_DATA));
    }
}

const std::vector<size_t>& CZorCalSenDialog::RowsOf(int listId) const
{
    return listId == IDC_SPEED_LIST ? speedRows_ : plainRows_;
}

void CZorCalSenDialog::RefillLists()
{
    FillList(IDC_PLAIN_LIST, plainRows_, false);
    FillList(IDC_SPEED_LIST, speedRows_, true);
}

void CZorCalSenDialog::FillList(int id, const std::vector<size_t>& rows, bool speed)
{
    plat::ListView& list = Item<plat::ListView>(id);
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const size_t m = rows[r];
        const int item = static_cast<int>(r);
        list.SetItemText(item, 1,
                         rowStates_[m] == ROW_CHANNEL_UNKNOWN ? kUnknown : ChannelNameText(ChannelOf(m)));
        list.SetItemText(item, 2, ChannelUseText(m, speed));
        int column = 3;
        if (speed)
        {
            std::wstring teeth;
            if ((KindOf(m) & 0xFF) >= KIND_HALL)
                teeth = std::to_wstring(Word(m, IN_PARAMETERS) >> 8);
            list.SetItemText(item, column++, teeth);
            list.SetItemText(item, column++, InversionText(m));
        }
        list.SetItemText(item, column, CommentaryText(m, speed));
    }
}

std::wstring CZorCalSenDialog::ChannelUseText(size_t m, bool speed)
{
    const uint16_t state = rowStates_[m];
    if (state == ROW_CALCULATION || state == ROW_COMMUNICATION || state == ROW_COMMUNICATION_USED ||
        state == ROW_CHANNEL_USED || (speed && (state == ROW_SPEED_CHANNEL_USED || state == ROW_SENSOR_TYPE)))
        return kUnknown;
    if (state >= ROW_CHANNEL_UNKNOWN && state <= ROW_MAIN_AUTOMATIC)
        return {};
    const uint32_t k = KindOf(m);
    const uint16_t parameters = Word(m, IN_PARAMETERS);
    if (Has(k, speed ? KIND_DIRECT_SPEED : KIND_DIRECT_PLAIN))
        return LoadTextW(IDS_DIRECT_MEASUREMENT);
    if (speed && Has(k, KIND_HALL) && Has(parameters, KIND_HALL))
        return LoadTextW(IDS_HALL);
    if (speed && Has(k, KIND_INDUCTIVE) && Has(parameters, KIND_INDUCTIVE))
        return LoadTextW(IDS_INDUCTIVE);
    if (Has(k, KIND_CALCULATION | KIND_NETWORK))
        return TextOfId(Pair(m, IN_VARIABLE));
    return {};
}

std::wstring CZorCalSenDialog::InversionText(size_t m)
{
    if (!(Flags(m) & FLAG_SPEED_INVERSION) || !Has(KindOf(m), KIND_PHYSICAL))
        return {};
    if (rowStates_[m] == ROW_INVERSION)
        return kUnknown;
    if (rowStates_[m] != ROW_SOUND)
        return {};
    return Word(m, IN_VARIABLE) != 0 ? TextOfId(Pair(m, IN_VARIABLE)) : LoadTextW(IDS_NO_DATA_CHOICE);
}

std::wstring CZorCalSenDialog::CommentaryText(size_t m, bool speed)
{
    const uint16_t state = rowStates_[m];
    const bool ownText = state >= ROW_CHANNEL_UNKNOWN && state <= ROW_REPLACEMENT_NOT_ALLOWED &&
                         (speed || (state != ROW_SPEED_CHANNEL_USED && state != ROW_SENSOR_TYPE &&
                                    state != ROW_TEETH && state != ROW_INVERSION));
    if (ownText)
        return LoadTextW(kFaultTexts[state - ROW_CHANNEL_UNKNOWN]);
    const int32_t l = ChannelOf(m);
    std::string text;
    if (l < 0 || static_cast<size_t>(l) >= inst_.channelNames.size() ||
        !GetValueText(inst_, inst_.channelNames[static_cast<size_t>(l)], text))
        return {};
    return plat::AnsiToWide(text);
}

// Faulty rows show their commentary in red, except on the selected row.
intptr_t CZorCalSenDialog::OnCustomDraw(plat::Notification& n)
{
    if (n.drawStage == plat::CDDS_PREPAINT)
        return plat::CDRF_NOTIFYITEMDRAW;
    const std::vector<size_t>& rows = RowsOf(n.id);
    if (n.item < 0 || static_cast<size_t>(n.item) >= rows.size())
        return plat::CDRF_DODEFAULT;
    const uint16_t state = rowStates_[rows[static_cast<size_t>(n.item)]];
    if (n.drawStage == plat::CDDS_ITEMPREPAINT)
        return n.itemState != plat::CDIS_SELECTED && state >= ROW_CHANNEL_UNKNOWN
                   ? plat::CDRF_NOTIFYSUBITEMDRAW
                   : plat::CDRF_DODEFAULT;
    if (n.drawStage == (plat::CDDS_ITEMPREPAINT | plat::CDDS_SUBITEM) &&
        n.subItem == (n.id == IDC_SPEED_LIST ? 5 : 3))
    {
        n.textColor = plat::Rgb(255, 0, 0);
        return plat::CDRF_NEWFONT;
    }
    return plat::CDRF_DODEFAULT;
}

void CZorCalSenDialog::OnListFocus(plat::Notification& n)
{
    plat::ListView& list = Item<plat::ListView>(n.id);
    const int item = list.GetNextSelected(-1);
    const std::vector<size_t>& rows = RowsOf(n.id);
    if (item >= 0 && static_cast<size_t>(item) < rows.size())
        ShowStrategy(rows[static_cast<size_t>(item)]);
}

void CZorCalSenDialog::OnItemChanged(plat::Notification& n)
{
    const std::vector<size_t>& rows = RowsOf(n.id);
    if ((n.newState & plat::LVIS_SELECTED) && !(n.oldState & plat::LVIS_SELECTED) && n.item >= 0 &&
        static_cast<size_t>(n.item) < rows.size())
        ShowStrategy(rows[static_cast<size_t>(n.item)]);
}

void CZorCalSenDialog::OnEndScroll(plat::Notification& n)
{
    if (GetInstanceLevel(inst_) && inst_.instanceLevel <= 3)
        Item<plat::ListView>(n.id).Invalidate();
}

// Opens the in-place combo over the clicked cell when that cell may be edited.
void CZorCalSenDialog::OnClickList(plat::Notification& n)
{
    plat::ListView& list = Item<plat::ListView>(n.id);
    plat::LvHitTest hit;
    hit.point = list.ScreenToClient(plat::GetMessagePos());
    list.SubItemHitTest(hit);
    const std::vector<size_t>& rows = RowsOf(n.id);
    if (hit.item < 0 || static_cast<size_t>(hit.item) >= rows.size() || hit.subItem < 1)
        return;
    const size_t m = rows[static_cast<size_t>(hit.item)];
    const bool speed = n.id == IDC_SPEED_LIST;
    const uint32_t k = KindOf(m);
    const bool editable = rowStates_[m] == ROW_SOUND || rowStates_[m] >= ROW_CALCULATION;
    int selection = -1;
    if (hit.subItem == 1)
        selection = FillChannelCombo(m);
    else if (hit.subItem == 2 && editable && Has(k, KIND_CALCULATION))
        selection = FillCalculationCombo(m);
    else if (hit.subItem == 2 && editable && Has(k, KIND_NETWORK))
        selection = FillCommunicationCombo(m);
    else if (speed && hit.subItem == 2 && editable && Has(k, KIND_SPEED))
        selection = FillSpeedKindCombo(m);
    else if (speed && hit.subItem == 3 && editable && Has(k, KIND_SPEED))
        selection = FillTeethCombo(m);
    else if (speed && hit.subItem == 4 && editable && (Flags(m) & FLAG_SPEED_INVERSION) &&
             Has(k, KIND_PHYSICAL))
        selection = FillInversionCombo(m);
    if (selection < 0)
        return;
    plat::Rect cell;
    list.GetSubItemRect(hit.item, hit.subItem, plat::LVIR_LABEL, cell);
    const plat::Rect at = list.GetRect();
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_CELL_COMBO);
    combo.MoveWindow({at.left + cell.left + 3, at.top + cell.top, at.left + cell.left + 3 + cell.Width(),
                      at.top + cell.top + cell.Height()});
    combo.ShowDropDown(true);
    combo.SetCurSel(selection);
    combo.SetFocus();
    combo.ShowWindow(true);
}

void CZorCalSenDialog::StartFilling(size_t m, EditedField field)
{
    Item<plat::ComboBox>(IDC_CELL_COMBO).ResetContent();
    entries_.clear();
    editedMeasurement_ = static_cast<int>(m);
    editedField_ = field;
}

void CZorCalSenDialog::AddEntry(const std::wstring& text, uint32_t value)
{
    Item<plat::ComboBox>(IDC_CELL_COMBO).AddString(text);
    entries_.push_back(value);
}

int CZorCalSenDialog::FillChannelCombo(size_t m)
{
    StartFilling(m, FIELD_CHANNEL);
    const uint32_t allowed = Allowed(m);
    const uint16_t current = Word(m, IN_CHANNEL);
    if (!inst_.fullRights && (KindOf(m) & allowed) == KIND_CALCULATION && IsProtectedId(Pair(m, IN_VARIABLE)))
    {
        AddEntry(ChannelNameText(ChannelOf(m)), CODE_CALCULATION);
        return 0;
    }
    std::set<uint16_t> taken;
    for (size_t other = 0; other < count_; ++other)
    {
        const uint32_t k = KindOf(other);
        if (other != m && Has(k, allowed) && Has(k, KIND_PHYSICAL))
            taken.insert(Word(other, IN_CHANNEL));
    }
    int selection = 0;
    for (size_t l = 0; l < inst_.channelCodes.size() && l < inst_.channelKinds.size(); ++l)
    {
        const auto code = static_cast<uint16_t>(inst_.channelCodes[l]);
        if (!Has(inst_.channelKinds[l], allowed) || taken.contains(code))
            continue;
        if (code == current)
            selection = static_cast<int>(entries_.size());
        AddEntry(ChannelNameText(static_cast<int32_t>(l)), code);
    }
    if (entries_.empty())
    {
        const int32_t none = inst_.FindChannel(CODE_NOT_CONNECTED);
        AddEntry(ChannelNameText(none), CODE_NOT_CONNECTED);
    }
    return selection;
}

// Without every right a protected variable stays: its one entry.
int CZorCalSenDialog::LockedEntry(size_t m)
{
    const uint32_t current = Pair(m, IN_VARIABLE);
    if (inst_.fullRights || !IsProtectedId(current))
        return -1;
    AddEntry(TextOfId(current), current);
    return 0;
}

int CZorCalSenDialog::FillCalculationCombo(size_t m)
{
    StartFilling(m, FIELD_CHANNEL_USE);
    if (const int locked = LockedEntry(m); locked >= 0)
        return locked;
    const int selection = calculation_.IndexOf(Pair(m, IN_VARIABLE));
    for (size_t c = 0; c < calculation_.names.size(); ++c)
        AddEntry(TextOf(calculation_.names[c]), calculation_.ids[c]);
    if (entries_.empty())
        AddEntry(LoadTextW(IDS_NO_AVAILABLE_DATA), NO_VARIABLE);
    return std::max(selection, 0);
}

int CZorCalSenDialog::FillCommunicationCombo(size_t m)
{
    StartFilling(m, FIELD_CHANNEL_USE);
    std::set<uint32_t> used;
    for (size_t other = 0; other < count_; ++other)
        if (other != m && Word(other, IN_CHANNEL) == CODE_NETWORK &&
            communication_.Holds(Pair(other, IN_VARIABLE)))
            used.insert(Pair(other, IN_VARIABLE));
    const uint32_t current = Pair(m, IN_VARIABLE);
    int selection = 0;
    for (size_t c = 0; c < communication_.names.size(); ++c)
    {
        if (used.contains(communication_.ids[c]))
            continue;
        if (communication_.ids[c] == current)
            selection = static_cast<int>(entries_.size());
        AddEntry(TextOf(communication_.names[c]), communication_.ids[c]);
    }
    if (entries_.empty())
        AddEntry(LoadTextW(IDS_NO_AVAILABLE_DATA), NO_VARIABLE);
    return selection;
}

int CZorCalSenDialog::FillSpeedKindCombo(size_t m)
{
    StartFilling(m, FIELD_SENSOR_TYPE);
    const uint32_t k = KindOf(m);
    int selection = 0;
    if (Has(k, KIND_HALL))
        AddEntry(LoadTextW(IDS_HALL), KIND_HALL);
    if (Has(k, KIND_INDUCTIVE))
    {
        if (Has(Word(m, IN_PARAMETERS), KIND_INDUCTIVE))
            selection = static_cast<int>(entries_.size());
        AddEntry(LoadTextW(IDS_INDUCTIVE), KIND_INDUCTIVE);
    }
    return selection;
}

int CZorCalSenDialog::FillTeethCombo(size_t m)
{
    StartFilling(m, FIELD_TEETH);
    for (int32_t teeth = 1; teeth <= inst_.maxTeeth; ++teeth)
        AddEntry(std::to_wstring(teeth), static_cast<uint32_t>(teeth));
    const int current = Word(m, IN_PARAMETERS) >> 8;
    return current >= 1 && current <= inst_.maxTeeth ? current - 1 : 0;
}

int CZorCalSenDialog::FillInversionCombo(size_t m)
{
    StartFilling(m, FIELD_INVERSION);
    if (const int locked = LockedEntry(m); locked >= 0)
        return locked;
    AddEntry(LoadTextW(IDS_NO_DATA_CHOICE), NO_VARIABLE);
    for (size_t c = 0; c < inversion_.names.size(); ++c)
        AddEntry(TextOf(inversion_.names[c]), inversion_.ids[c]);
    return 1 + inversion_.IndexOf(Pair(m, IN_VARIABLE));
}

void CZorCalSenDialog::OnCellPicked()
{
    const int picked = Item<plat::ComboBox>(IDC_CELL_COMBO).GetCurSel();
    if (picked < 0 || static_cast<size_t>(picked) >= entries_.size() || editedMeasurement_ < 0 ||
        static_cast<size_t>(editedMeasurement_) >= count_)
        return;
    const auto m = static_cast<size_t>(editedMeasurement_);
    const uint32_t e = entries_[static_cast<size_t>(picked)];
    switch (editedField_)
    {
    case FIELD_CHANNEL:
        SetWord(m, IN_CHANNEL, static_cast<uint16_t>(e & 0xFFFF));
        if (m < inst_.measurementNames.size())
            SetActiveFlag(inst_, inst_.measurementNames[m],
                          Word(m, IN_CHANNEL) != CODE_NOT_CONNECTED ? 1 : 0);
        break;
    case FIELD_CHANNEL_USE:
    case FIELD_INVERSION:
        SetPair(m, IN_VARIABLE, e);
        break;
    case FIELD_SENSOR_TYPE:
        SetWord(
            m, IN_PARAMETERS,
            static_cast<uint16_t>((Word(m, IN_PARAMETERS) & ~PARAM_SENSOR_TYPE) | (e & PARAM_SENSOR_TYPE)));
        break;
    case FIELD_TEETH:
        SetWord(m, IN_PARAMETERS,
                static_cast<uint16_t>((Word(m, IN_PARAMETERS) & 0x00FF) | ((e & 0xFF) << 8)));
        break;
    }
    Validate();
    RefillLists();
    ShowStrategy(m);
}

void CZorCalSenDialog::OnCellClosed()
{
    Item<plat::ComboBox>(IDC_CELL_COMBO).ShowWindow(false);
    const auto m = static_cast<size_t>(editedMeasurement_);
    const bool speed = std::find(speedRows_.begin(), speedRows_.end(), m) != speedRows_.end();
    Item<plat::ListView>(speed ? IDC_SPEED_LIST : IDC_PLAIN_LIST).SetFocus();
}
