#pragma once

#include <cstdint>
#include <string>

namespace plat
{

class Window;

// Shows a message box (MB_ icon, button and default-button bits in style) to the user and
// returns the button pressed. With no user installed, or when the user answers a button the
// box does not have, the answer is the default button. Every box is recorded (Record.h).
// While the user answers, the box is modal: its owner's top-level window is disabled, and a
// box owned by the host's main window or by none disables the innermost modal dialog running
// (else the main window), so nothing beneath the box can be acted on.
int ShowMessageBox(const Window* owner, const std::wstring& text, const std::wstring& caption,
                   uint32_t style);

// The button a box of that style answers when Enter is pressed: the one MB_DEFBUTTONn picks
// (the first when it names no button).
int DefaultButton(uint32_t style);

// Whether the box of that style has the button (IDOK, IDYES, ...).
bool HasButton(uint32_t style, int button);

} // namespace plat
