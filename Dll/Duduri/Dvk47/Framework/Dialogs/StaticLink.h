#pragma once

#include "Framework/Dialogs/ControlHook.h"

#include "plat/Colors.h"

#include <optional>
#include <string>

// A static shown as a link: underlined text in the link colour, the hand cursor, and a click that
// opens the module's own target through the platform. A control that cannot open anything beeps
// once and from then on behaves as a plain static.
class CStaticLink : public CControlHook
{
public:
    static constexpr plat::ColorRef kUnvisited = 0xFF0000; // blue
    static constexpr plat::ColorRef kVisited = 0x800080;   // purple

    // True when a non-empty link was opened; the text then turns to the visited colour.
    bool OpenLink();

    std::optional<plat::ColorRef> OnCtlColor(plat::PaintContext& dc) override;
    bool OnLButtonDown(plat::Point client) override;
    bool OnSetCursor() override;

    // The target to open; empty: the string-table text of the control id.
    std::wstring link;
    plat::ColorRef color = kUnvisited;
    bool broken = false;

private:
    bool underlined = false; // the underlined copy of the control's font made
};
