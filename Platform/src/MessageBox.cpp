#include "plat/MessageBox.h"

#include "plat/Constants.h"
#include "plat/Record.h"
#include "plat/User.h"
#include "ui/WindowSystem.h"

#include <vector>

namespace plat
{

namespace
{

std::vector<int> ButtonsOf(uint32_t style)
{
    switch (style & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

} // namespace

int DefaultButton(uint32_t style)
{
    const std::vector<int> buttons = ButtonsOf(style);
    const size_t index = (style & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

bool HasButton(uint32_t style, int button)
{
    for (int own : ButtonsOf(style))
        if (own == button)
            return true;
    return false;
}

int ShowMessageBox(const Window* owner, const std::wstring& text, const std::wstring& caption, uint32_t style)
{
    const MessageBoxRequest request{text, caption, style, owner};
    Recorded().messageBoxes.push_back(request);
    User* user = CurrentUser();
    if (!user)
        return DefaultButton(style);
    // The box is modal: the window beneath it takes no input until it is answered.
    detail::ModalHold hold(detail::ModalOwner(owner));
    const int answer = user->AnswerMessageBox(request);
    return HasButton(style, answer) ? answer : DefaultButton(style);
}

} // namespace plat
