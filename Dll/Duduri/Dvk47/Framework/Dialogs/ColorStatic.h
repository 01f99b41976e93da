#pragma once

#include "plat/Colors.h"
#include "plat/Window.h"

#include <optional>

// A static control whose background shows the control's state: the edit-field colour while
// enabled, the dialog face while disabled. Its owner attaches it to a static of its dialog in
// OnInitDialog and detaches it before the dialog object goes.
class CColorStatic : public plat::WindowHook
{
public:
    CColorStatic();
    ~CColorStatic() override;
    CColorStatic(const CColorStatic&) = delete;
    CColorStatic& operator=(const CColorStatic&) = delete;

    void Attach(plat::Window& control);
    void Detach();

    std::optional<plat::ColorRef> OnCtlColor(plat::PaintContext& dc) override;
    void OnEnable(bool enabled) override;
    void OnWindowDestroyed() override;

    // The owner may change it, then invalidate the control.
    plat::ColorRef enabledBackground;

private:
    // A solid brush of the background in use; renewed only when that colour changes.
    struct SolidBrush
    {
        plat::ColorRef color;
    };

    void RenewBrush(plat::PaintContext& dc);

    plat::ColorRef textColor;
    plat::ColorRef currentBackground;
    plat::ColorRef disabledBackground;
    SolidBrush brush;
    bool wasEnabled = false;
    plat::Window* control = nullptr;
};
