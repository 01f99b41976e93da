#include "plat/ListView.h"

#include "WindowSystem.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace plat
{

ListView::ListView(int id, uint32_t style, std::wstring text)
    : Window(WindowKind::ListView, id, style, std::move(text))
{
}

bool ListView::HasHeader() const
{
    return (GetStyle() & LVS_NOCOLUMNHEADER) == 0;
}

int ListView::InsertColumn(int index, const std::wstring& heading, int format, int width)
{
    if (index < 0)
        return -1;
    index = std::min(index, GetColumnCount());
    columns_.insert(columns_.begin() + index, Column{heading, format, width});
    for (Row& row : rows_)
        if (static_cast<int>(row.texts.size()) > index)
            row.texts.insert(row.texts.begin() + index, std::wstring());
    Invalidate();
    return index;
}

std::wstring ListView::GetColumnText(int column) const
{
    return column >= 0 && column < GetColumnCount() ? columns_[column].heading : std::wstring();
}

int ListView::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? columns_[column].width : 0;
}

int ListView::GetColumnFormat(int column) const
{
    return column >= 0 && column < GetColumnCount() ? columns_[column].format : 0;
}

int ListView::InsertItem(int index, const std::wstring& text)
{
    if (index < 0)
        return -1;
    index = std::min(index, GetItemCount());
    Row row;
    row.texts.push_back(text);
    rows_.insert(rows_.begin() + index, std::move(row));
    Invalidate();
    return index;
}

bool ListView::SetItemText(int item, int subItem, const std::wstring& text)
{
    if (!Valid(item) || subItem < 0 || subItem >= std::max(1, GetColumnCount()))
        return false;
    std::vector<std::wstring>& texts = rows_[item].texts;
    if (static_cast<int>(texts.size()) <= subItem)
        texts.resize(subItem + 1);
    texts[subItem] = text;
    Invalidate();
    return true;
}

std::wstring ListView::GetItemText(int item, int subItem) const
{
    if (!Valid(item) || subItem < 0 || subItem >= static_cast<int>(rows_[item].texts.size()))
        return std::wstring();
    return rows_[item].texts[subItem];
}

bool ListView::SetItemData(int item, uintptr_t data)
{
    if (!Valid(item))
        return false;
    rows_[item].data = data;
    return true;
}

uintptr_t ListView::GetItemData(int item) const
{
    return Valid(item) ? rows_[item].data : 0;
}

bool ListView::SetItemState(int item, uint32_t state, uint32_t mask)
{
    if (item == -1)
    {
        for (int i = 0; i < GetItemCount(); ++i)
            ChangeState(i, state, mask);
        return true;
    }
    if (!Valid(item))
        return false;
    ChangeState(item, state, mask);
    return true;
}

uint32_t ListView::GetItemState(int item, uint32_t mask) const
{
    return Valid(item) ? rows_[item].state & mask : 0;
}

// One row's state change with its LVN_ITEMCHANGED; a single-selection list first clears the
// other selected rows, and only one row holds the focus.
void ListView::ChangeState(int item, uint32_t state, uint32_t mask)
{
    const uint32_t old = rows_[item].state;
    const uint32_t wanted = (old & ~mask) | (state & mask);
    if (wanted == old)
        return;
    const auto life = LifeToken();
    const uint32_t taken = wanted & ~old;
    const uint32_t cleared = (taken & LVIS_SELECTED) && (GetStyle() & LVS_SINGLESEL) ? LVIS_SELECTED : 0;
    const uint32_t others = cleared | (taken & LVIS_FOCUSED);
    for (int i = 0; others && i < GetItemCount() && *life; ++i)
        if (i != item && (rows_[i].state & others))
            ChangeState(i, 0, others);
    if (!*life || !Valid(item))
        return;
    const uint32_t before = rows_[item].state;
    const uint32_t after = (before & ~mask) | (state & mask);
    if (after == before)
        return;
    rows_[item].state = after;
    Invalidate();
    Notification n;
    n.code = LVN_ITEMCHANGED;
    n.item = item;
    n.subItem = 0;
    n.oldState = before;
    n.newState = after;
    n.changed = LVIF_STATE;
    n.itemData = rows_[item].data;
    detail::NotifyOwner(*this, n);
}

int ListView::GetSelectedCount() const
{
    return static_cast<int>(std::count_if(
        rows_.begin(), rows_.end(), [](const Row& r) { return (r.state & LVIS_SELECTED) != 0; }));
}

int ListView::GetNextSelected(int after) const
{
    for (int i = std::max(0, after + 1); i < GetItemCount(); ++i)
        if (rows_[i].state & LVIS_SELECTED)
            return i;
    return -1;
}

bool ListView::DeleteItem(int item)
{
    if (!Valid(item))
        return false;
    rows_.erase(rows_.begin() + item);
    ClampTop();
    Invalidate();
    return true;
}

bool ListView::DeleteAllItems()
{
    rows_.clear();
    top_ = 0;
    Invalidate();
    return true;
}

int ListView::BodyTop() const
{
    return HasHeader() ? kHeaderHeight : 0;
}

int ListView::RowTop(int item) const
{
    return BodyTop() + (item - top_) * kRowHeight;
}

int ListView::GetCountPerPage() const
{
    return std::max(1, (GetRect().Height() - BodyTop()) / kRowHeight);
}

// The last page's first row, so that a full page stays shown.
int ListView::MaxTop() const
{
    return std::max(0, GetItemCount() - GetCountPerPage());
}

void ListView::ClampTop()
{
    top_ = std::clamp(top_, 0, MaxTop());
}

bool ListView::EnsureVisible(int item, bool)
{
    if (!Valid(item))
        return false;
    const int old = top_;
    if (item < top_)
        top_ = item;
    else if (item >= top_ + GetCountPerPage())
        top_ = item - GetCountPerPage() + 1;
    ClampTop();
    if (top_ != old)
        Invalidate();
    return true;
}

void ListView::Scroll(int dy)
{
    const int old = top_;
    top_ += dy / kRowHeight;
    ClampTop();
    if (top_ != old)
        Invalidate();
}

int ListView::ColumnLeft(int column) const
{
    int left = 0;
    for (int c = 0; c < column && c < GetColumnCount(); ++c)
        left += columns_[c].width;
    return left;
}

bool ListView::GetSubItemRect(int item, int subItem, int area, Rect& rect) const
{
    if (!Valid(item) || subItem < 0 || subItem >= std::max(1, GetColumnCount()))
        return false;
    const int top = RowTop(item);
    if (subItem == 0 && area == LVIR_BOUNDS)
        rect = {0, top, ColumnLeft(GetColumnCount()), top + kRowHeight};
    else
        rect = {ColumnLeft(subItem), top, ColumnLeft(subItem) + GetColumnWidth(subItem), top + kRowHeight};
    return true;
}

int ListView::SubItemHitTest(LvHitTest& info) const
{
    info.item = -1;
    info.subItem = -1;
    const int body = info.point.y - BodyTop();
    if (body < 0 || info.point.x < 0)
        return -1;
    const int item = top_ + body / kRowHeight;
    if (!Valid(item))
        return -1;
    for (int c = 0; c < GetColumnCount(); ++c)
        if (info.point.x < ColumnLeft(c + 1))
        {
            info.item = item;
            info.subItem = c;
            return item;
        }
    return -1;
}

int ListView::HitTest(Point client) const
{
    const int body = client.y - BodyTop();
    if (body < 0 || client.x < 0 || client.x >= GetRect().Width())
        return -1;
    const int item = top_ + body / kRowHeight;
    return Valid(item) ? item : -1;
}

Point ListView::CellCentre(int item, int subItem) const
{
    const int top = RowTop(item);
    const int left = ColumnLeft(subItem);
    const int width = subItem < GetColumnCount() ? GetColumnWidth(subItem) : 0;
    return {left + width / 2, top + kRowHeight / 2};
}

ColorRef ListView::CellTextColor(int item, int subItem) const
{
    if (!Valid(item) || subItem < 0 || subItem >= static_cast<int>(rows_[item].drawnColors.size()))
        return GetSysColor(COLOR_WINDOWTEXT);
    return rows_[item].drawnColors[subItem];
}

intptr_t ListView::Send(uint32_t code, int item, int subItem, Point point)
{
    Notification n;
    n.code = code;
    n.item = item;
    n.subItem = subItem;
    n.point = point;
    if (Valid(item))
        n.itemData = rows_[item].data;
    return detail::NotifyOwner(*this, n);
}

void ListView::SelectOnly(int item)
{
    const auto life = LifeToken();
    for (int i = 0; i < GetItemCount() && *life; ++i)
        if (i != item)
            ChangeState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (*life && Valid(item))
        ChangeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::ClickCell(int item, int subItem, bool add)
{
    const auto life = LifeToken();
    SetFocus();
    if (!*life)
        return;
    const Point point = Valid(item) ? CellCentre(item, subItem) : Point{1, GetRect().Height() - 1};
    SetMessagePos(ClientToScreen(point));
    if (add && Valid(item) && !(GetStyle() & LVS_SINGLESEL))
        ChangeState(item, (rows_[item].state ^ LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    else
        SelectOnly(item);
    if (*life)
        Send(NM_CLICK, Valid(item) ? item : -1, Valid(item) ? subItem : -1, point);
}

void ListView::DoubleClickCell(int item, int subItem)
{
    const auto life = LifeToken();
    ClickCell(item, subItem);
    if (*life)
        Send(NM_DBLCLK, Valid(item) ? item : -1, Valid(item) ? subItem : -1, CellCentre(item, subItem));
}

void ListView::ScrollRows(int rows)
{
    const int target = std::clamp(top_ + rows, 0, MaxTop());
    if (target == top_)
        return;
    const auto life = LifeToken();
    Send(LVN_BEGINSCROLL, -1, -1, {});
    if (!*life)
        return;
    top_ = target;
    ClampTop();
    Invalidate();
    Send(LVN_ENDSCROLL, -1, -1, {});
}

void ListView::BeginDrag(int item)
{
    const auto life = LifeToken();
    SetFocus();
    if (!*life || !Valid(item))
        return;
    if (!(rows_[item].state & LVIS_SELECTED))
        SelectOnly(item);
    if (!*life || !Valid(item))
        return;
    const Point point = CellCentre(item, 0);
    SetMessagePos(ClientToScreen(point));
    Send(LVN_BEGINDRAG, item, 0, point);
}

void ListView::FocusGained(Window*)
{
    Invalidate();
    Send(NM_SETFOCUS, -1, -1, {});
}

void ListView::FocusLost(Window*)
{
    Invalidate();
    Send(NM_KILLFOCUS, -1, -1, {});
}

void ListView::Paint(PaintContext& dc)
{
    Window::Paint(dc);
    const auto life = LifeToken();
    Notification n;
    n.code = NM_CUSTOMDRAW;
    n.drawStage = CDDS_PREPAINT;
    const intptr_t answer = detail::NotifyOwner(*this, n);
    const int last = std::min(GetItemCount(), top_ + GetCountPerPage());
    for (int item = top_; item < last && *life && item < GetItemCount(); ++item)
        DrawRow(item, answer);
}

// The custom draw of one row: item notifications when the pre-paint asked for them, sub-item
// notifications when the item's answer asks; each cell keeps the text colour it got.
void ListView::DrawRow(int item, intptr_t answer)
{
    const ColorRef normal = GetSysColor(COLOR_WINDOWTEXT);
    rows_[item].drawnColors.assign(std::max(1, GetColumnCount()), normal);
    if (!(answer & CDRF_NOTIFYITEMDRAW))
        return;
    const bool focused = GetFocus() == this;
    const uint32_t state = rows_[item].state;
    Notification n;
    n.code = NM_CUSTOMDRAW;
    n.drawStage = CDDS_ITEMPREPAINT;
    n.item = item;
    n.itemData = rows_[item].data;
    n.itemState =
        ((state & LVIS_SELECTED) && (focused || (GetStyle() & LVS_SHOWSELALWAYS)) ? CDIS_SELECTED : 0) |
        ((state & LVIS_FOCUSED) && focused ? CDIS_FOCUS : 0);
    n.textColor = normal;
    n.textBkColor = GetSysColor(COLOR_WINDOW);
    const auto life = LifeToken();
    const intptr_t itemAnswer = detail::NotifyOwner(*this, n);
    if (!(itemAnswer & CDRF_NOTIFYSUBITEMDRAW))
        return;
    for (int column = 0; column < GetColumnCount() && *life && Valid(item); ++column)
    {
        Notification cell = n;
        cell.drawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        cell.subItem = column;
        cell.textColor = normal;
        detail::NotifyOwner(*this, cell);
        if (*life && Valid(item) && column < static_cast<int>(rows_[item].drawnColors.size()))
            rows_[item].drawnColors[column] = cell.textColor;
    }
}

} // namespace plat
