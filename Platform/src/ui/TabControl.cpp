#include "plat/TabControl.h"

#include "WindowSystem.h"
#include "plat/Notifications.h"

namespace plat
{

TabControl::TabControl(int id, uint32_t style, std::wstring text)
    : Window(WindowKind::Tab, id, style, std::move(text))
{
}

int TabControl::InsertItem(int index, const std::wstring& text)
{
    if (index < 0)
        return -1;
    if (index > GetItemCount())
        index = GetItemCount();
    items_.insert(items_.begin() + index, text);
    if (selection_ < 0)
        selection_ = 0;
    else if (index <= selection_ && GetItemCount() > 1)
        ++selection_;
    Invalidate();
    return index;
}

bool TabControl::SetItemText(int index, const std::wstring& text)
{
    if (!Valid(index))
        return false;
    items_[index] = text;
    Invalidate();
    return true;
}

std::wstring TabControl::GetItemText(int index) const
{
    return Valid(index) ? items_[index] : std::wstring();
}

bool TabControl::DeleteItem(int index)
{
    if (!Valid(index))
        return false;
    items_.erase(items_.begin() + index);
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    Invalidate();
    return true;
}

bool TabControl::DeleteAllItems()
{
    items_.clear();
    selection_ = -1;
    Invalidate();
    return true;
}

int TabControl::SetCurSel(int index)
{
    if (!Valid(index))
        return -1;
    const int previous = selection_;
    selection_ = index;
    Invalidate();
    return previous;
}

int TabControl::HitTest(Point client) const
{
    if (client.y < 0 || client.y >= kTabHeight || client.x < 0)
        return -1;
    const int index = client.x / kTabWidth;
    return index < GetItemCount() ? index : -1;
}

Rect TabControl::GetItemRect(int index) const
{
    return {index * kTabWidth, 0, (index + 1) * kTabWidth, kTabHeight};
}

bool TabControl::Select(int index)
{
    const auto life = LifeToken();
    SetFocus();
    if (!*life || !Valid(index) || index == selection_)
        return false;
    const Rect tab = GetItemRect(index);
    SetMessagePos(ClientToScreen({tab.left + kTabWidth / 2, kTabHeight / 2}));
    if (detail::NotifyOwner(*this, TCN_SELCHANGING) != 0 || !*life)
        return false;
    selection_ = index;
    Invalidate();
    detail::NotifyOwner(*this, TCN_SELCHANGE);
    return true;
}

void TabControl::RightClick(int index)
{
    const Rect tab = GetItemRect(Valid(index) ? index : GetItemCount());
    SetMessagePos(ClientToScreen({tab.left + kTabWidth / 2, kTabHeight / 2}));
    detail::NotifyOwner(*this, NM_RCLICK);
}

} // namespace plat
