#include "plat/Edit.h"

#include "WindowSystem.h"
#include "plat/Notifications.h"

namespace plat
{

Edit::Edit(int id, uint32_t style, std::wstring text) : Window(WindowKind::Edit, id, style, std::move(text))
{
}

bool Edit::IsNumberOnly() const
{
    return (GetStyle() & ES_NUMBER) != 0;
}

void Edit::SetWindowText(const std::wstring& text)
{
    Window::SetWindowText(text);
    detail::NotifyOwner(*this, EN_CHANGE);
}

bool Edit::Type(const std::wstring& text)
{
    const auto life = LifeToken();
    SetFocus();
    if (!*life)
        return false;
    allSelected_ = false;
    if (text.empty())
    {
        SetWindowText(L"");
        return true;
    }
    bool allAccepted = true;
    std::wstring typed;
    for (wchar_t c : text)
    {
        if (IsNumberOnly() && (c < L'0' || c > L'9'))
        {
            allAccepted = false;
            continue;
        }
        typed += c;
        SetWindowText(typed);
        if (!*life)
            return false;
    }
    return allAccepted;
}

} // namespace plat
