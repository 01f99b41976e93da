#include "DialogScope.h"
#include "WindowSystem.h"
#include "plat/Button.h"
#include "plat/Constants.h"
#include "plat/DataExchange.h"
#include "plat/Edit.h"
#include "plat/Notifications.h"

#include <algorithm>
#include <typeinfo>

namespace plat
{

namespace
{

// Virtual metrics of the controls a template lays out top to bottom.
int HeightOf(WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::ListView:
    case WindowKind::ListBox:
        return 200;
    case WindowKind::Tab:
        return 240;
    case WindowKind::GroupBox:
        return 40;
    default:
        return 24;
    }
}

int WidthOf(WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::ListView:
    case WindowKind::ListBox:
    case WindowKind::Tab:
        return 560;
    default:
        return 200;
    }
}

} // namespace

Dialog::Dialog(uint32_t templateId, Window* parent) : Dialog(WindowKind::Dialog, templateId, parent) {}

Dialog::Dialog(WindowKind kind, uint32_t templateId, Window* parent)
    : Window(kind, 0, 0, L""), templateId_(templateId), requestedParent_(parent),
      module_(CurrentModuleState())
{
    shown_ = false;
}

Dialog::~Dialog()
{
    if (!exists_)
        return;
    DestroyPages();
    TearDown();
}

void Dialog::RunInModule(const std::function<void()>& f)
{
    InScope(f);
}

bool Dialog::BuildWindow()
{
    const ResourceBundle* bundle = CurrentResources();
    const DialogTemplate* found = bundle ? bundle->FindDialog(templateId_) : nullptr;
    if (!found)
        return false;
    Window::SetWindowText(found->caption);
    int y = 10;
    for (const ControlTemplate& t : found->controls)
    {
        std::unique_ptr<Window> control = detail::CreateControl(t);
        const int height = HeightOf(control->Kind());
        control->MoveWindow({10, y, 10 + WidthOf(control->Kind()), y + height}, false);
        control->enabled_ = (t.style & WS_DISABLED) == 0;
        control->shown_ = !t.hidden;
        y += height + 6;
        AdoptControl(std::move(control));
    }
    MoveWindow({100, 100, 740, 100 + std::max(200, y + 10)}, false);
    return true;
}

void Dialog::AdoptControl(std::unique_ptr<Window> control)
{
    AddChild(control.get());
    controls_.push_back(std::move(control));
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    InScope([this, &dx] { DoDataExchange(dx); });
    return !dx.Failed();
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool Dialog::OnHelpInfo(const HelpInfo& info)
{
    Dialog* above = GetParent() ? GetParent()->OwnerDialog() : nullptr;
    return above ? above->SendHelp(info) : false;
}

void Dialog::OnSetFocus()
{
    if (Window* first = FirstFocusable())
        first->SetFocus();
}

void Dialog::FocusGained(Window*)
{
    SendSetFocus();
}

Window* Dialog::GetDlgItem(int id) const
{
    for (Window* child : Children())
        if (child->GetDlgCtrlID() == id && !dynamic_cast<Dialog*>(child))
            return child;
    return nullptr;
}

std::vector<Window*> Dialog::Controls() const
{
    std::vector<Window*> list;
    for (const auto& control : controls_)
        list.push_back(control.get());
    return list;
}

Window* Dialog::StandIn(int id, std::unique_ptr<Window> made)
{
    const Window& wanted = *made;
    for (const auto& standIn : standIns_)
    {
        const Window& kept = *standIn;
        if (kept.GetDlgCtrlID() == id && typeid(kept) == typeid(wanted))
            return standIn.get();
    }
    standIns_.push_back(std::move(made));
    return standIns_.back().get();
}

Window* Dialog::FirstFocusable() const
{
    for (const auto& control : controls_)
        if (control->TakesFocus() && control->IsShown() && control->IsWindowEnabled())
            return control.get();
    return nullptr;
}

void Dialog::SetDlgItemText(int id, const std::wstring& text)
{
    if (Window* control = GetDlgItem(id))
        control->SetWindowText(text);
}

std::wstring Dialog::GetDlgItemText(int id) const
{
    const Window* control = GetDlgItem(id);
    return control ? control->GetWindowText() : std::wstring();
}

void Dialog::CheckDlgButton(int id, int state)
{
    if (Button* button = Find<Button>(id))
        button->SetCheck(state);
}

int Dialog::IsDlgButtonChecked(int id) const
{
    const Button* button = Find<Button>(id);
    return button ? button->GetCheck() : BST_UNCHECKED;
}

void Dialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (Window* control : Controls())
        if (auto* button = dynamic_cast<Button*>(control))
            if (control->GetDlgCtrlID() >= firstId && control->GetDlgCtrlID() <= lastId)
                button->SetCheck(control->GetDlgCtrlID() == checkId ? BST_CHECKED : BST_UNCHECKED);
}

void Dialog::GotoDlgCtrl(Window* control)
{
    if (!control)
        return;
    control->SetFocus();
    if (auto* edit = dynamic_cast<Edit*>(control))
        edit->SelectAll();
}

void Dialog::SetScrollInfo(int minPos, int maxPos, int page, int pos)
{
    scrollMax_ = maxPos;
    scrollPage_ = page;
    scrollPos_ = std::clamp(pos, minPos, std::max(minPos, maxPos));
}

void Dialog::ScrollWindow(int dx, int dy)
{
    for (Window* child : Children())
    {
        const Rect r = child->GetRect();
        child->MoveWindow({r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
    }
    Invalidate();
}

} // namespace plat
