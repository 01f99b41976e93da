#include "Framework/Dialogs/StaticLink.h"

#include "Framework/Text/TextLoad.h"

#include "plat/Shell.h"

namespace
{

// The hand cursor is looked for once while the library is loaded.
bool g_handCursorTried = false;
bool g_handCursor = false;

bool HaveHandCursor()
{
    if (!g_handCursorTried)
    {
        g_handCursorTried = true;
        g_handCursor = plat::LoadHandCursor();
    }
    return g_handCursor;
}

// Left, centred and right text statics draw text the link colours apply to.
bool IsTextStatic(uint32_t style)
{
    return (style & 0xFF) <= 2;
}

} // namespace

bool CStaticLink::OpenLink()
{
    if (link.empty() || !plat::OpenLink(link))
        return false;
    color = kVisited;
    if (control)
        control->Invalidate(true);
    return true;
}

std::optional<plat::ColorRef> CStaticLink::OnCtlColor(plat::PaintContext& dc)
{
    if (broken || !control || !IsTextStatic(control->GetStyle()))
        return control ? control->DefaultColors(dc) : std::nullopt;
    underlined = true;
    dc.SelectUnderlinedFont(underlined);
    dc.SetTextColor(color);
    dc.SetTransparent(true);
    return std::nullopt;
}

// Only the module's own targets are opened: the window text is never taken for one, as the
// control's text is not a target the module chose.
bool CStaticLink::OnLButtonDown(plat::Point)
{
    if (broken || !control)
        return false;
    if (OpenLink())
        return true;
    link = LoadTextW(static_cast<uint32_t>(control->GetDlgCtrlID()));
    if (OpenLink())
        return true;
    plat::Beep(0);
    broken = true;
    return true;
}

bool CStaticLink::OnSetCursor()
{
    if (broken || !HaveHandCursor())
        return false;
    plat::SetCursor(plat::Cursor::Hand);
    return true;
}
