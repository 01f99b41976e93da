#include "Framework/Dialogs/HelpPopup.h"

#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Help.h"

uint32_t HelpTextFor(std::span<const HelpRange> ranges, int controlId)
{
    for (const HelpRange& range : ranges)
        if (controlId >= range.firstId && controlId <= range.lastId)
            return range.textId;
    return 0;
}

bool ShowHelpPopup(const plat::Window* dialog, std::span<const HelpRange> ranges, int controlId, int mouseX,
                   int mouseY)
{
    const uint32_t textId = HelpTextFor(ranges, controlId);
    if (textId == 0)
        return false;
    plat::HelpPopupRequest popup;
    popup.text = LoadTextW(textId);
    popup.x = mouseX;
    popup.y = mouseY;
    popup.owner = dialog;
    plat::DisplayHelp(dialog, plat::HH_DISPLAY_TEXT_POPUP, popup);
    return true;
}
