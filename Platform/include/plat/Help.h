#pragma once

#include "plat/User.h"

#include <cstdint>

namespace plat
{

class Window;

// The help viewer. HH_DISPLAY_TEXT_POPUP shows popup (text, position, colours, margins) to the
// user and records it; the viewer is always available here. Other commands do nothing and
// answer false.
bool DisplayHelp(const Window* owner, uint32_t command, const HelpPopupRequest& popup);

} // namespace plat
