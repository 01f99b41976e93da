#pragma once

#include "Framework/Dialogs/ControlHook.h"

#include "plat/Colors.h"

#include <optional>

// A static control whose background shows the control's state: the edit-field colour while
// enabled, the dialog face while disabled.
class CColorStatic : public CControlHook
{
public:
    CColorStatic();

    std::optional<plat::ColorRef> OnCtlColor(plat::PaintContext& dc) override;
    void OnEnable(bool enabled) override;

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
};
