#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{

class Window;
class Dialog;

struct MessageBoxRequest
{
    std::wstring text;
    std::wstring caption;
    uint32_t style = 0; // MB_ icon and button bits
    const Window* owner = nullptr;
};

// The help viewer's text popup record; -1 in a colour or margin means the viewer's default.
struct HelpPopupRequest
{
    std::wstring text;
    int x = 0, y = 0; // mouse position of the help request
    const Window* owner = nullptr;
    int32_t foreground = -1, background = -1;
    int32_t marginLeft = -1, marginTop = -1, marginRight = -1, marginBottom = -1;
    std::wstring font; // empty: the viewer's font
};

struct PopupMenuRequest
{
    std::vector<std::pair<uint32_t, std::wstring>> entries; // command id, text
    int x = 0, y = 0;
    const Window* owner = nullptr;
};

// The party that answers the platform: a person at a real desktop, a scripted user in tests.
// Installed with SetUser; with none installed a message box answers its default button and a
// modal dialog ends with IDCANCEL right after its initialisation.
class User
{
public:
    virtual ~User() = default;

    // Returns the button pressed (IDOK, IDYES, IDNO, ...).
    virtual int AnswerMessageBox(const MessageBoxRequest& request) = 0;

    // Called once a modal dialog is initialised and shown; the user acts on it through its
    // public controls. A dialog still open when this returns ends with IDCANCEL.
    virtual void ActOnModal(Dialog& dialog) = 0;

    virtual void SeeHelpPopup(const HelpPopupRequest& request) = 0;

    // The command id picked, or 0 for none.
    virtual uint32_t PickMenuEntry(const PopupMenuRequest& request) = 0;

    // Whether opening the link succeeds; nothing is ever run.
    virtual bool AnswerOpenLink(const std::wstring& link) = 0;

    virtual void HearBeep() {}
};

void SetUser(User* user);
User* CurrentUser();

} // namespace plat
