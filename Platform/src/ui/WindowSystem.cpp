#include "WindowSystem.h"

#include "plat/MainWindow.h"

#include <algorithm>
#include <utility>

namespace plat
{

namespace detail
{

// Never destroyed: a library still loaded at process exit destroys its windows from its own
// shut-down, which may run after this file's statics are gone.
WindowSystem& System()
{
    static WindowSystem* system = new WindowSystem;
    return *system;
}

void AddTopLevel(Window* window)
{
    auto& list = System().topLevels;
    list.insert(list.begin(), window);
}

void RemoveTopLevel(Window* window)
{
    auto& list = System().topLevels;
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

void AddOpenDialog(Dialog* dialog)
{
    auto& list = System().dialogs;
    list.insert(list.begin(), dialog);
}

void RemoveOpenDialog(Dialog* dialog)
{
    auto& list = System().dialogs;
    list.erase(std::remove(list.begin(), list.end(), dialog), list.end());
}

void Forget(Window* window)
{
    WindowSystem& system = System();
    if (system.focus == window)
        system.focus = nullptr;
    if (system.capture == window)
        system.capture = nullptr;
}

intptr_t NotifyOwner(Window& control, Notification& n)
{
    Window* parent = control.GetParent();
    Dialog* dialog = parent ? parent->OwnerDialog() : nullptr;
    if (!dialog)
        return 0;
    n.id = control.GetDlgCtrlID();
    n.from = &control;
    return dialog->SendNotify(n);
}

Window* ModalOwner(const Window* requested)
{
    Window* top = requested ? const_cast<Window*>(requested)->TopLevel() : nullptr;
    if (top && top != MainWindow())
        return top;
    for (Dialog* dialog : System().dialogs)
        if (dialog->IsModalRunning())
            return dialog;
    return MainWindow();
}

ModalHold::ModalHold(Window* owner)
{
    if (!owner || !owner->IsWindowEnabled())
        return;
    owner_ = owner;
    life_ = owner->LifeToken();
    owner->EnableWindow(false);
}

void ModalHold::Release()
{
    Window* owner = std::exchange(owner_, nullptr);
    if (owner && *life_)
        owner->EnableWindow(true);
}

} // namespace detail

Point GetMessagePos()
{
    return detail::System().messagePos;
}

void SetMessagePos(Point screen)
{
    detail::System().messagePos = screen;
}

Point GetCursorPos()
{
    return detail::System().messagePos;
}

Rect GetDesktopRect()
{
    return detail::System().desktop;
}

void SetDesktopSize(int width, int height)
{
    detail::System().desktop = {0, 0, width, height};
}

std::vector<Window*> TopLevelWindows()
{
    return detail::System().topLevels;
}

void RunIdle()
{
    std::vector<std::shared_ptr<const bool>> lives;
    const std::vector<Window*> windows = detail::System().topLevels;
    for (Window* window : windows)
        lives.push_back(window->LifeToken());
    for (size_t i = 0; i < windows.size(); ++i)
        if (*lives[i])
            windows[i]->PaintInvalid();
}

std::vector<Dialog*> OpenDialogs()
{
    return detail::System().dialogs;
}

Dialog* FindOpenDialog(uint32_t templateId)
{
    for (Dialog* dialog : detail::System().dialogs)
        if (dialog->TemplateId() == templateId)
            return dialog;
    return nullptr;
}

ColorRef GetSysColor(int index)
{
    switch (index)
    {
    case COLOR_WINDOW:
        return Rgb(255, 255, 255);
    case COLOR_WINDOWTEXT:
        return Rgb(0, 0, 0);
    case COLOR_BTNFACE:
        return Rgb(240, 240, 240);
    case COLOR_GRAYTEXT:
        return Rgb(109, 109, 109);
    default:
        return 0;
    }
}

} // namespace plat
