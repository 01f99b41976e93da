#include "plat/ComboBox.h"

#include "WindowSystem.h"
#include "plat/Notifications.h"
#include "plat/Text.h"

namespace plat
{

ComboBox::ComboBox(int id, uint32_t style, std::wstring text)
    : Window(WindowKind::ComboBox, id, style, std::move(text))
{
}

bool ComboBox::HasEdit() const
{
    const uint32_t type = GetStyle() & 0x3;
    return type == 1 || type == CBS_DROPDOWN;
}

void ComboBox::ResetContent()
{
    entries_.clear();
    selection_ = -1;
    editText_.clear();
    Invalidate();
}

int ComboBox::AddString(const std::wstring& text)
{
    entries_.push_back({text, 0});
    Invalidate();
    return GetCount() - 1;
}

int ComboBox::InsertString(int index, const std::wstring& text)
{
    if (index == -1)
        return AddString(text);
    if (index < 0 || index > GetCount())
        return CB_ERR;
    entries_.insert(entries_.begin() + index, Entry{text, 0});
    if (selection_ >= index)
        ++selection_;
    Invalidate();
    return index;
}

int ComboBox::DeleteString(int index)
{
    if (!Valid(index))
        return CB_ERR;
    entries_.erase(entries_.begin() + index);
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    Invalidate();
    return GetCount();
}

std::wstring ComboBox::GetLBText(int index) const
{
    return Valid(index) ? entries_[index].text : std::wstring();
}

int ComboBox::SetItemData(int index, uintptr_t data)
{
    if (!Valid(index))
        return CB_ERR;
    entries_[index].data = data;
    return 0;
}

uintptr_t ComboBox::GetItemData(int index) const
{
    return Valid(index) ? entries_[index].data : static_cast<uintptr_t>(CB_ERR);
}

int ComboBox::SetCurSel(int index)
{
    Invalidate();
    if (!Valid(index))
    {
        selection_ = -1;
        if (HasEdit())
            editText_.clear();
        return CB_ERR;
    }
    selection_ = index;
    if (HasEdit())
        editText_ = entries_[index].text;
    return index;
}

// The first entry after start, wrapping round, equal to the text or (not whole) beginning with
// it, in any case.
int ComboBox::Search(int start, const std::wstring& text, bool whole) const
{
    const int count = GetCount();
    const std::wstring wanted = ToUpper(text);
    for (int step = 1; step <= count; ++step)
    {
        const int i = ((start < 0 ? -1 : start) + step) % count;
        const std::wstring entry = ToUpper(entries_[i].text);
        if (whole ? entry == wanted : entry.compare(0, wanted.size(), wanted) == 0)
            return i;
    }
    return CB_ERR;
}

int ComboBox::FindStringExact(int start, const std::wstring& text) const
{
    return Search(start, text, true);
}

int ComboBox::SelectString(int start, const std::wstring& text)
{
    const int found = Search(start, text, false);
    return found == CB_ERR ? CB_ERR : SetCurSel(found);
}

void ComboBox::ShowDropDown(bool show)
{
    if (show == dropped_)
        return;
    dropped_ = show;
    Send(show ? CBN_DROPDOWN : CBN_CLOSEUP);
}

std::wstring ComboBox::GetWindowText() const
{
    if (HasEdit())
        return editText_;
    return Valid(selection_) ? entries_[selection_].text : std::wstring();
}

void ComboBox::SetWindowText(const std::wstring& text)
{
    if (HasEdit())
    {
        editText_ = text;
        Invalidate();
        return;
    }
    const int found = FindStringExact(-1, text);
    if (found != CB_ERR)
        SetCurSel(found);
}

// A person's click on the arrow: the focus comes first, then the list drops. False when the
// dialog's handlers destroyed the box meanwhile.
bool ComboBox::FocusAndOpen()
{
    const auto life = LifeToken();
    SetFocus();
    if (*life && !dropped_)
    {
        dropped_ = true;
        Send(CBN_DROPDOWN);
    }
    return *life;
}

// ending is CBN_SELENDOK or CBN_SELENDCANCEL; the close-up follows unless the box went.
void ComboBox::CloseList(uint32_t ending)
{
    const auto life = LifeToken();
    Send(ending);
    if (!*life)
        return;
    dropped_ = false;
    Send(CBN_CLOSEUP);
}

void ComboBox::PickEntry(int index)
{
    const auto life = LifeToken();
    if (!FocusAndOpen())
        return;
    if (!Valid(index))
    {
        CloseWithoutPick();
        return;
    }
    if (index != selection_)
    {
        SetCurSel(index);
        Send(CBN_SELCHANGE);
        if (!*life)
            return;
    }
    CloseList(CBN_SELENDOK);
}

void ComboBox::CloseWithoutPick()
{
    if (FocusAndOpen())
        CloseList(CBN_SELENDCANCEL);
}

void ComboBox::TypeText(const std::wstring& text)
{
    if (!HasEdit())
        return;
    const auto life = LifeToken();
    SetFocus();
    if (!*life)
        return;
    if (text.empty())
    {
        editText_.clear();
        Send(CBN_EDITCHANGE);
        return;
    }
    editText_.clear();
    for (wchar_t c : text)
    {
        editText_ += c;
        Invalidate();
        Send(CBN_EDITCHANGE);
        if (!*life)
            return;
    }
}

void ComboBox::FocusGained(Window*)
{
    Send(CBN_SETFOCUS);
}

void ComboBox::FocusLost(Window* next)
{
    const auto life = LifeToken();
    if (dropped_)
    {
        CloseList(CBN_SELENDCANCEL);
        if (!*life)
            return;
    }
    Send(CBN_KILLFOCUS, next);
}

void ComboBox::Send(uint32_t code, Window* other)
{
    Notification n;
    n.code = code;
    n.other = other;
    detail::NotifyOwner(*this, n);
}

} // namespace plat
