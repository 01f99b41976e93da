#include "Framework/Dialogs/ColorStatic.h"

CColorStatic::CColorStatic()
    : enabledBackground(plat::GetSysColor(plat::COLOR_WINDOW)),
      textColor(plat::GetSysColor(plat::COLOR_WINDOWTEXT)),
      currentBackground(plat::GetSysColor(plat::COLOR_BTNFACE)),
      disabledBackground(currentBackground), brush{currentBackground}
{
}

std::optional<plat::ColorRef> CColorStatic::OnCtlColor(plat::PaintContext& dc)
{
    dc.SetTextColor(textColor);
    const bool enabled = control && control->IsWindowEnabled();
    if (!enabled)
    {
        if (wasEnabled)
        {
            wasEnabled = false;
            currentBackground = disabledBackground;
            RenewBrush(dc);
        }
    }
    else if (!wasEnabled || currentBackground != enabledBackground)
    {
        wasEnabled = true;
        currentBackground = enabledBackground;
        RenewBrush(dc);
    }
    return brush.color;
}

void CColorStatic::RenewBrush(plat::PaintContext& dc)
{
    brush = SolidBrush{currentBackground};
    dc.SetBkColor(currentBackground);
    dc.Rectangle(control->GetClientRect());
}

// The next colour message picks the background of the new state.
void CColorStatic::OnEnable(bool)
{
    if (control)
        control->Invalidate(true);
}
