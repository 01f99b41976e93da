#pragma once

#include <cstdint>
#include <span>

namespace plat
{
class Window;
}

// One row of a dialog's help table: the controls firstId to lastId show the text textId.
struct HelpRange
{
    int firstId;
    int lastId;
    uint32_t textId;
};

// The string-table text that the dialog's help table gives the control, or 0 for none.
uint32_t HelpTextFor(std::span<const HelpRange> ranges, int controlId);

// The help step of a dialog's WM_HELP handler: shows the text of the control under help in a
// text popup at the mouse position of the request (default colours and margins, no font). False,
// with no popup, for a control outside every range.
bool ShowHelpPopup(const plat::Window* dialog, std::span<const HelpRange> ranges, int controlId, int mouseX,
                   int mouseY);
