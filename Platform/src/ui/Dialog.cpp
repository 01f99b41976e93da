#include "plat/Dialog.h"

#include "WindowSystem.h"
#include "plat/Button.h"
#include "plat/Constants.h"
#include "plat/DataExchange.h"
#include "plat/Edit.h"
#include "plat/ModuleState.h"
#include "plat/Notifications.h"
#include "plat/User.h"

#include <algorithm>
#include <optional>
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
    for (Window* child : std::vector<Window*>(Children()))
        if (auto* page = dynamic_cast<Dialog*>(child))
            page->DestroyWindow();
    TearDown();
}

template <class F>
auto Dialog::InScope(F&& f) -> decltype(f())
{
    ModuleState* module = module_;
    std::optional<ModuleScope> scope;
    if (module)
        scope.emplace(*module);
    return f();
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

bool Dialog::CreateWindowFor(Window* parent, Window* owner)
{
    if (exists_)
        return false;
    if (!InScope([this] { return BuildWindow(); }))
    {
        controls_.clear();
        return false;
    }
    exists_ = true;
    ending_ = false;
    owner_ = owner;
    if (parent)
        parent->AddChild(this);
    else
        detail::AddTopLevel(this);
    detail::AddOpenDialog(this);
    const auto life = LifeToken();
    MinMaxInfo limits = DefaultLimits();
    SendGetMinMaxInfo(limits);
    if (*life && exists_)
        SendSize(GetRect().Width(), GetRect().Height());
    return *life && exists_;
}

// The limits a window starts from before the dialog adjusts them: the desktop.
MinMaxInfo Dialog::DefaultLimits()
{
    const Rect desktop = GetDesktopRect();
    const Point size{desktop.Width(), desktop.Height()};
    return {size, {0, 0}, {1, 1}, size};
}

void Dialog::SizeChanged(int width, int height)
{
    if (exists_)
        SendSize(width, height);
}

bool Dialog::Initialise()
{
    return InScope([this] { return OnInitDialog(); });
}

int Dialog::DoModal()
{
    Window* owner = requestedParent_ ? requestedParent_->TopLevel() : nullptr;
    if (!CreateWindowFor(nullptr, owner))
        return -1;
    Window* focusBefore = GetFocus();
    const auto focusLife = focusBefore ? focusBefore->LifeToken() : nullptr;
    const auto ownerLife = owner ? owner->LifeToken() : nullptr;
    const bool disableOwner = owner && owner->IsWindowEnabled();
    if (disableOwner)
        owner->EnableWindow(false);
    modalRunning_ = true;
    ending_ = false;
    result_ = IDCANCEL;
    const bool focusDefault = Initialise();
    if (!ending_ && exists_)
        RunModal(focusDefault);
    const int result = result_;
    modalRunning_ = false;
    ending_ = false;
    ShowWindow(false);
    if (disableOwner && *ownerLife)
        owner->EnableWindow(true);
    if (focusBefore && *focusLife)
        focusBefore->SetFocus();
    DestroyWindow();
    return result;
}

// Shows the dialog, lets it paint and hands it to the user; with no user, or when the user
// leaves it open, it ends with IDCANCEL.
void Dialog::RunModal(bool focusDefault)
{
    ShowWindow(true);
    enabled_ = true;
    if (focusDefault)
        if (Window* first = FirstFocusable())
            first->SetFocus();
    if (!ending_)
        RunIdle();
    User* user = CurrentUser();
    if (user && !ending_ && exists_)
        user->ActOnModal(*this);
    if (!ending_)
        EndDialog(IDCANCEL);
}

bool Dialog::Create(Window* owner)
{
    if (!CreateWindowFor(nullptr, owner ? owner->TopLevel() : nullptr))
        return false;
    shown_ = false;
    enabled_ = false;
    const auto life = LifeToken();
    Initialise();
    return *life && exists_;
}

bool Dialog::CreateChild(Window* parent)
{
    if (!parent || !CreateWindowFor(parent, nullptr))
        return false;
    shown_ = false;
    enabled_ = true;
    const auto life = LifeToken();
    Initialise();
    return *life && exists_;
}

void Dialog::EndDialog(int result)
{
    result_ = result;
    if (modalRunning_)
        ending_ = true;
    else
        ShowWindow(false);
}

void Dialog::DestroyWindow()
{
    if (!exists_)
        return;
    const auto life = LifeToken();
    InScope([this] { OnDestroy(); });
    if (!*life || !exists_)
        return;
    for (Window* child : std::vector<Window*>(Children()))
        if (auto* page = dynamic_cast<Dialog*>(child))
            page->DestroyWindow();
    if (!*life || !exists_)
        return;
    TearDown();
    InScope([this] { PostNcDestroy(); });
}

void Dialog::TearDown()
{
    exists_ = false;
    shown_ = false;
    controls_.clear();
    standIns_.clear();
    detail::RemoveOpenDialog(this);
    detail::RemoveTopLevel(this);
    if (GetParent())
        GetParent()->RemoveChild(this);
    detail::Forget(this);
    owner_ = nullptr;
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    InScope([this, &dx] { DoDataExchange(dx); });
    return !dx.Failed();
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
    for (const auto& standIn : standIns_)
        if (standIn->GetDlgCtrlID() == id && typeid(*standIn) == typeid(*made))
            return standIn.get();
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

void Dialog::Map(uint32_t code, int id, NotifyHandler handler)
{
    map_[{code, id}] = std::move(handler);
}

intptr_t Dialog::SendNotify(Notification& n)
{
    return InScope(
        [this, &n]() -> intptr_t
        {
            const auto entry = map_.find({n.code, n.id});
            if (entry != map_.end())
            {
                const NotifyHandler handler = entry->second;
                return handler(n);
            }
            if (n.code == BN_CLICKED && n.id == IDOK)
                OnOK();
            else if (n.code == BN_CLICKED && n.id == IDCANCEL)
                OnCancel();
            return 0;
        });
}

void Dialog::SendCommand(int id, uint32_t code)
{
    Notification n;
    n.code = code;
    n.id = id;
    n.from = GetDlgItem(id);
    SendNotify(n);
}

bool Dialog::SendHelp(const HelpInfo& info)
{
    return InScope([this, &info] { return OnHelpInfo(info); });
}

void Dialog::SendMouseMove(Point client)
{
    InScope([this, client] { OnMouseMove(client); });
}

void Dialog::SendLButtonUp(Point client)
{
    InScope([this, client] { OnLButtonUp(client); });
}

void Dialog::SendSetFocus()
{
    InScope([this] { OnSetFocus(); });
}

void Dialog::SendSizing(int edge, Rect& rect)
{
    InScope([this, edge, &rect] { OnSizing(edge, rect); });
}

void Dialog::SendSize(int width, int height)
{
    InScope([this, width, height] { OnSize(width, height); });
}

void Dialog::SendVScroll(int code, int pos)
{
    InScope([this, code, pos] { OnVScroll(code, pos); });
}

void Dialog::SendGetMinMaxInfo(MinMaxInfo& info)
{
    InScope([this, &info] { OnGetMinMaxInfo(info); });
}

} // namespace plat
