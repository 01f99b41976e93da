#pragma once

#include "plat/Dialog.h"
#include "plat/Resources.h"
#include "plat/Window.h"

#include <memory>
#include <vector>

// The state the window model shares across windows: focus, capture, message position,
// desktop, the top-level windows and the open dialogs.
namespace plat::detail
{

struct WindowSystem
{
    Window* focus = nullptr;
    Window* capture = nullptr;
    Point messagePos;
    Rect desktop{0, 0, 1280, 1024};
    std::vector<Window*> topLevels; // topmost first
    std::vector<Dialog*> dialogs;   // most recent first
};

WindowSystem& System();

void AddTopLevel(Window* window);
void RemoveTopLevel(Window* window);
void AddOpenDialog(Dialog* dialog);
void RemoveOpenDialog(Dialog* dialog);
// A window going away: focus and capture let go of it.
void Forget(Window* window);

// Sends a notification from a control to the dialog it belongs to; 0 when it has none.
intptr_t NotifyOwner(Window& control, Notification& n);
inline intptr_t NotifyOwner(Window& control, uint32_t code)
{
    Notification n;
    n.code = code;
    return NotifyOwner(control, n);
}

std::unique_ptr<Window> CreateControl(const ControlTemplate& control);

} // namespace plat::detail
