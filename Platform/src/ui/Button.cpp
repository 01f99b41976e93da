#include "plat/Button.h"

#include "WindowSystem.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace plat
{

Button::Button(int id, uint32_t style, std::wstring text, WindowKind kind)
    : Window(kind, id, style, std::move(text))
{
}

void Button::SetCheck(int state)
{
    check_ = state;
    Invalidate();
}

bool Button::TakesFocus() const
{
    return Kind() != WindowKind::GroupBox;
}

void Button::PressLeftButton(Point)
{
    if (Kind() == WindowKind::GroupBox)
        return;
    const auto life = LifeToken();
    SetFocus();
    if (!*life)
        return;
    if (Kind() == WindowKind::CheckBox)
        SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    if (Kind() == WindowKind::RadioButton)
        CheckInGroup();
    detail::NotifyOwner(*this, BN_CLICKED);
}

// The group: the run of radio buttons around this one in creation order, a WS_GROUP radio
// button starting a new group.
void Button::CheckInGroup()
{
    Dialog* dialog = GetParent() ? GetParent()->OwnerDialog() : nullptr;
    const std::vector<Window*> controls = dialog ? dialog->Controls() : std::vector<Window*>();
    auto self = std::find(controls.begin(), controls.end(), this);
    if (self == controls.end())
    {
        SetCheck(BST_CHECKED);
        return;
    }
    auto isRadio = [](Window* w) { return w->Kind() == WindowKind::RadioButton; };
    auto first = self;
    while (first != controls.begin() && !((*first)->GetStyle() & WS_GROUP) && isRadio(*(first - 1)))
        --first;
    auto last = self + 1;
    while (last != controls.end() && isRadio(*last) && !((*last)->GetStyle() & WS_GROUP))
        ++last;
    for (auto it = first; it != last; ++it)
        static_cast<Button*>(*it)->SetCheck(*it == this ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace plat
