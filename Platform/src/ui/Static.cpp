#include "plat/Static.h"

#include "plat/Notifications.h"

namespace plat
{

Static::Static(int id, uint32_t style, std::wstring text, WindowKind kind)
    : Window(kind, id, style, std::move(text))
{
}

bool Static::IsRightAligned() const
{
    return (GetStyle() & 0x1F) == SS_RIGHT;
}

bool Static::IsSunken() const
{
    return (GetStyle() & SS_SUNKEN) != 0;
}

bool Static::IsFrame() const
{
    return (GetStyle() & 0x1F) == SS_BLACKFRAME;
}

} // namespace plat
