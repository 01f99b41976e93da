#pragma once

#include "plat/Window.h"

// A hook on one control of a dialog: its owner attaches it in OnInitDialog; it detaches itself
// when either side goes, since a control still attached would call into a hook that is gone.
class CControlHook : public plat::WindowHook
{
public:
    CControlHook() = default;
    ~CControlHook() override;
    CControlHook(const CControlHook&) = delete;
    CControlHook& operator=(const CControlHook&) = delete;

    void Attach(plat::Window& control);
    void Detach();

    void OnWindowDestroyed() override;

protected:
    // Runs once the control is attached, before it first paints.
    virtual void PreSubclassWindow() {}

    plat::Window* control = nullptr;
};
