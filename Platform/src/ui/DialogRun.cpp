#include "DialogScope.h"
#include "WindowSystem.h"
#include "plat/Constants.h"
#include "plat/User.h"

// The window's life: creation from the template, the modal run, the end and the destruction.
namespace plat
{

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
    Window* owner = detail::ModalOwner(requestedParent_);
    if (!CreateWindowFor(nullptr, owner))
        return -1;
    Window* focusBefore = GetFocus();
    const auto focusLife = focusBefore ? focusBefore->LifeToken() : nullptr;
    detail::ModalHold hold(owner);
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
    hold.Release();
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
    Window* chosen = owner ? owner : requestedParent_;
    return CreateWindowFor(nullptr, chosen ? chosen->TopLevel() : nullptr) && StartHidden(false);
}

bool Dialog::CreateChild(Window* parent)
{
    return parent && CreateWindowFor(parent, nullptr) && StartHidden(true);
}

// A modeless window starts hidden and initialises; false when its initialisation destroyed it.
bool Dialog::StartHidden(bool enabled)
{
    shown_ = false;
    enabled_ = enabled;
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
    DestroyPages();
    if (!*life || !exists_)
        return;
    TearDown();
    InScope([this] { PostNcDestroy(); });
}

// The child dialogs (pages) go first; the list is copied as each leaves it.
void Dialog::DestroyPages()
{
    for (Window* child : std::vector<Window*>(Children()))
        if (auto* page = dynamic_cast<Dialog*>(child))
            page->DestroyWindow();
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

} // namespace plat
