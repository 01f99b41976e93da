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

// The window a modal run (a dialog or a message box) disables: the top-level window of the
// owner asked for. For no owner or the host's main window it is the main window's last active
// pop-up: the innermost modal dialog running, else the main window itself.
Window* ModalOwner(const Window* requested);

// A modal run's hold on its owner: disables it at construction; Release (or the end of the
// hold) enables it again when it was enabled before and still exists.
class ModalHold
{
public:
    explicit ModalHold(Window* owner);
    ~ModalHold() { Release(); }
    ModalHold(const ModalHold&) = delete;
    ModalHold& operator=(const ModalHold&) = delete;
    void Release();

private:
    Window* owner_ = nullptr;
    std::shared_ptr<const bool> life_;
};

} // namespace plat::detail
