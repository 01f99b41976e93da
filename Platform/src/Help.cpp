#include "plat/Help.h"

#include "plat/Constants.h"
#include "plat/Record.h"

namespace plat
{

bool DisplayHelp(const Window* owner, uint32_t command, const HelpPopupRequest& popup)
{
    if (command != HH_DISPLAY_TEXT_POPUP)
        return false;
    HelpPopupRequest shown = popup;
    shown.owner = owner;
    Recorded().helpPopups.push_back(shown);
    if (User* user = CurrentUser())
        user->SeeHelpPopup(shown);
    return true;
}

} // namespace plat
