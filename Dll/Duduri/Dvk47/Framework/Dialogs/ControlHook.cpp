#include "Framework/Dialogs/ControlHook.h"

CControlHook::~CControlHook()
{
    Detach();
}

void CControlHook::Attach(plat::Window& window)
{
    Detach();
    control = &window;
    window.Attach(this);
    PreSubclassWindow();
}

void CControlHook::Detach()
{
    if (control && control->Hook() == this)
        control->Detach();
    control = nullptr;
}

void CControlHook::OnWindowDestroyed()
{
    control = nullptr;
}
