#include "CalOrdDialog.h"

#include "PilInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Dialogs/ScrollRepaint.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Colors.h"
#include "plat/Constants.h"
#include "plat/ListView.h"
#include "plat/Notifications.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

using namespace vyrpil;

namespace vyrpil
{

std::vector<OrderEntry> OrderEntries(const std::vector<uint16_t>& table)
{
    const size_t e = table.empty() ? 0 : table.size() - 1;
    std::map<uint16_t, size_t> uses;
    for (size_t j = 1; j <= e; ++j)
        ++uses[table[j]];
    std::vector<OrderEntry> entries;
    for (size_t j = 1; j <= e; ++j)
    {
        const uint16_t ordinal = table[j];
        const uint32_t state = ordinal >= e        ? OrderEntry::OUT_OF_LIMIT
                               : uses[ordinal] > 1 ? OrderEntry::USED_TWICE
                                                   : OrderEntry::AGREED;
        entries.push_back({static_cast<uint16_t>(j - 1), ordinal, state});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OrderEntry& a, const OrderEntry& b) { return a.ordinal < b.ordinal; });
    return entries;
}

std::vector<uint16_t> OrderTableOf(const std::vector<OrderEntry>& entries, size_t modules)
{
    std::vector<uint16_t> table(modules + 1, 0xFFFF);
    table[0] = static_cast<uint16_t>(modules * 2 + 2);
    for (size_t row = 0; row < entries.size(); ++row)
        if (entries[row].module < modules)
            table[entries[row].module + 1u] = static_cast<uint16_t>(row);
    return table;
}

} // namespace vyrpil

namespace
{

constexpr plat::ColorRef RED = plat::Rgb(255, 0, 0);

constexpr HelpRange kHelp[] = {{IDC_ORDER_LIST, IDC_ORDER_GROUP, IDS_ORDER_HELP}};

} // namespace

CZorCalOrdDialog::CZorCalOrdDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption,
                                   const std::vector<uint16_t>& orderTable)
    : plat::Dialog(IDD_CALCULATION_ORDER, parent), instance_(instance), caption_(std::move(caption)),
      modules_(orderTable.empty() ? 0 : orderTable.size() - 1), entries_(OrderEntries(orderTable))
{
    Map(plat::BN_CLICKED, IDC_ORDER_APPLY, &CZorCalOrdDialog::OnApply);
    Map(
        plat::LVN_BEGINDRAG, IDC_ORDER_LIST, [this](plat::Notification& n) { return OnBeginDrag(n); });
    Map(plat::NM_CUSTOMDRAW, IDC_ORDER_LIST, [this](plat::Notification& n) { return OnCustomDraw(n); });
    Map(plat::LVN_ENDSCROLL, IDC_ORDER_LIST, &CZorCalOrdDialog::OnEndScroll);
}

plat::ListView& CZorCalOrdDialog::List()
{
    return Item<plat::ListView>(IDC_ORDER_LIST);
}

bool CZorCalOrdDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    plat::ListView& list = List();
    list.SetExtendedStyle(plat::LVS_EX_GRIDLINES | plat::LVS_EX_FULLROWSELECT |
                          plat::LVS_EX_ONECLICKACTIVATE);
    list.InsertColumn(0, LoadTextW(IDS_ORDER_NAME_COLUMN), plat::LVCFMT_LEFT, 300);
    list.InsertColumn(1, LoadTextW(IDS_ORDER_ORDINAL_COLUMN), plat::LVCFMT_LEFT, 120);
    list.InsertColumn(2, LoadTextW(IDS_ORDER_STATE_COLUMN), plat::LVCFMT_LEFT, 1000);
    for (size_t row = 0; row < entries_.size(); ++row)
    {
        list.InsertItem(static_cast<int>(row), L"");
        ShowRow(static_cast<int>(row), entries_[row]);
    }
    shownEntries_ = entries_;
    list.SetFocus();
    return false;
}

void CZorCalOrdDialog::ShowRow(int row, const OrderEntry& entry)
{
    std::wstring name;
    GetVariableTextEx(instance_, instance_.GetVariableName(entry.module), name);
    plat::ListView& list = List();
    list.SetItemText(row, 0, name);
    list.SetItemText(row, 1, std::to_wstring(static_cast<uint32_t>(entry.ordinal) + 1));
    list.SetItemText(row, 2,
                     LoadTextW(IDS_ORDER_AGREED + std::min<uint32_t>(entry.state, OrderEntry::OUT_OF_LIMIT)));
}

void CZorCalOrdDialog::Refresh()
{
    shownEntries_.resize(entries_.size());
    for (size_t row = 0; row < entries_.size(); ++row)
    {
        if (shownEntries_[row] == entries_[row])
            continue;
        shownEntries_[row] = entries_[row];
        ShowRow(static_cast<int>(row), entries_[row]);
    }
}

bool CZorCalOrdDialog::Dragging() const
{
    return dragging_ && plat::Window::GetCapture() == this;
}

intptr_t CZorCalOrdDialog::OnBeginDrag(plat::Notification& n)
{
    plat::ListView& list = List();
    if (list.GetSelectedCount() == 0)
        return 0;
    std::vector<OrderEntry> dragged;
    bool onSelection = false;
    for (int row = list.GetNextSelected(-1); row >= 0; row = list.GetNextSelected(row))
    {
        if (static_cast<size_t>(row) < entries_.size())
            dragged.push_back(entries_[static_cast<size_t>(row)]);
        onSelection = onSelection || row == n.item;
    }
    dragged_ = dragged;
    if (!onSelection)
        return 0;
    hoverRow_ = blockStart_ = n.item;
    dragging_ = true;
    savedEntries_ = entries_;
    SetCapture();
    for (int row = 0; row < list.GetItemCount(); ++row)
        list.SetItemState(row, 0, plat::LVIS_SELECTED);
    MoveTo(n.item);
    return 0;
}

void CZorCalOrdDialog::OnMouseMove(plat::Point client)
{
    if (!Dragging())
        return;
    plat::ListView& list = List();
    const plat::Point at = list.ScreenToClient(ClientToScreen(client));
    int drop = list.HitTest({0, at.y});
    if (drop < 0)
    {
        const int top = list.GetTopIndex();
        plat::Rect topRow{};
        list.GetSubItemRect(top, 0, plat::LVIR_BOUNDS, topRow);
        if (at.y < topRow.bottom)
        {
            drop = top;
            if (top > 0)
                list.EnsureVisible(top - 1, false);
        }
        else
        {
            drop = top + list.GetCountPerPage();
            if (drop < list.GetItemCount())
                list.EnsureVisible(drop, false);
        }
    }
    if (drop == hoverRow_)
        return;
    MoveTo(drop);
    hoverRow_ = drop;
}

void CZorCalOrdDialog::OnLButtonUp(plat::Point client)
{
    (void)client;
    if (!dragging_)
        return;
    dragging_ = false;
    plat::Window::ReleaseCapture();
}

void CZorCalOrdDialog::SelectBlock(bool selected)
{
    plat::ListView& list = List();
    for (size_t k = 0; k < dragged_.size(); ++k)
    {
        const int row = blockStart_ + static_cast<int>(k);
        if (row >= 0 && row < list.GetItemCount())
            list.SetItemState(row, selected ? plat::LVIS_SELECTED : 0, plat::LVIS_SELECTED);
    }
}

// The dragged block goes before the drop row when moving up, after it when moving down.
void CZorCalOrdDialog::MoveTo(int row)
{
    SelectBlock(false);
    size_t at = row < 0 ? 0 : static_cast<size_t>(row);
    if (row > blockStart_ && at < entries_.size())
        ++at;
    std::vector<std::optional<OrderEntry>> temp;
    for (const OrderEntry& entry : entries_)
    {
        const bool isDragged = std::find(dragged_.begin(), dragged_.end(), entry) != dragged_.end();
        temp.push_back(isDragged ? std::nullopt : std::optional<OrderEntry>(entry));
    }
    for (size_t k = 0; k < dragged_.size(); ++k)
    {
        const size_t position = std::min(at + k, temp.size());
        temp.insert(temp.begin() + static_cast<std::ptrdiff_t>(position), dragged_[k]);
    }
    entries_.clear();
    for (const std::optional<OrderEntry>& entry : temp)
        if (entry)
            entries_.push_back(*entry);
    Refresh();
    const auto first =
        dragged_.empty() ? entries_.end() : std::find(entries_.begin(), entries_.end(), dragged_[0]);
    blockStart_ = static_cast<int>(first - entries_.begin());
    SelectBlock(true);
}

void CZorCalOrdDialog::OnApply()
{
    for (size_t row = 0; row < entries_.size(); ++row)
        entries_[row] = {entries_[row].module, static_cast<uint16_t>(row), OrderEntry::AGREED};
    Refresh();
    List().SetFocus();
}

intptr_t CZorCalOrdDialog::OnCustomDraw(plat::Notification& n)
{
    if (n.drawStage == plat::CDDS_PREPAINT)
        return plat::CDRF_NOTIFYITEMDRAW;
    const auto row = static_cast<size_t>(n.item);
    const bool marked = n.item >= 0 && row < entries_.size() && entries_[row].state != OrderEntry::AGREED;
    if (n.drawStage == plat::CDDS_ITEMPREPAINT)
        return n.itemState != plat::CDIS_SELECTED && marked ? plat::CDRF_NOTIFYSUBITEMDRAW
                                                            : plat::CDRF_DODEFAULT;
    if (n.drawStage == (plat::CDDS_ITEMPREPAINT | plat::CDDS_SUBITEM) && n.subItem == 2)
    {
        n.textColor = RED;
        return plat::CDRF_NEWFONT;
    }
    return plat::CDRF_DODEFAULT;
}

void CZorCalOrdDialog::OnEndScroll()
{
    RepaintAfterScroll(instance_, List());
}

void CZorCalOrdDialog::OnSetFocus()
{
    plat::Dialog::OnSetFocus();
    List().SetFocus();
}

bool CZorCalOrdDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}

void CZorCalOrdDialog::OnOK()
{
    const bool errors =
        std::any_of(entries_.begin(), entries_.end(),
                    [](const OrderEntry& entry) { return entry.state != OrderEntry::AGREED; });
    if (errors)
    {
        ShowMachineMessage(instance_, IDS_ORDER_ERRORS_LEFT, MB_ERROR);
        return;
    }
    table_ = OrderTableOf(entries_, modules_);
    EndDialog(plat::IDOK);
}

void CZorCalOrdDialog::OnCancel()
{
    if (!Dragging())
    {
        EndDialog(plat::IDCANCEL);
        return;
    }
    dragging_ = false;
    plat::Window::ReleaseCapture();
    entries_ = savedEntries_;
    Refresh();
    SelectBlock(false);
}
