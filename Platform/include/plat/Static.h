#pragma once

#include "plat/Window.h"

namespace plat
{

// A static text or frame. Its colours come from the colour message at each paint: from the
// attached hook when there is one, else the system's (text colour, button face).
class Static : public Window
{
public:
    Static(int id, uint32_t style, std::wstring text, WindowKind kind = WindowKind::Static);

    bool IsRightAligned() const;
    bool IsSunken() const;
    bool IsFrame() const;
};

} // namespace plat
