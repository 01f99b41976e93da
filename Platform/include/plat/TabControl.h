#pragma once

#include "plat/Window.h"

#include <string>
#include <vector>

namespace plat
{

// A tab control; tabs are laid side by side, kTabWidth pixels each, kTabHeight high.
// A person selecting a tab sends TCN_SELCHANGING (a non-zero answer keeps the current tab)
// then TCN_SELCHANGE; a right click sends NM_RCLICK with the message position on the tab.
class TabControl : public Window
{
public:
    static constexpr int kTabWidth = 80;
    static constexpr int kTabHeight = 20;

    TabControl(int id, uint32_t style, std::wstring text);

    int InsertItem(int index, const std::wstring& text);
    bool SetItemText(int index, const std::wstring& text);
    std::wstring GetItemText(int index) const;
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    int SetCurSel(int index);
    int GetCurSel() const { return selection_; }
    // The tab under a point of the client area, or -1.
    int HitTest(Point client) const;
    Rect GetItemRect(int index) const;

    // A person's acts; Select answers whether the tab changed.
    bool Select(int index);
    void RightClick(int index);

    bool TakesFocus() const override { return true; }

private:
    bool Valid(int index) const { return index >= 0 && index < GetItemCount(); }

    std::vector<std::wstring> items_;
    int selection_ = -1;
};

} // namespace plat
