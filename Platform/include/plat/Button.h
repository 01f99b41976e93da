#pragma once

#include "plat/Window.h"

namespace plat
{

// Push buttons, default push buttons, automatic check boxes, automatic radio buttons and
// group boxes. A click by a person focuses the button, toggles a check box (or checks a radio
// button and clears the others of its group), then sends BN_CLICKED.
class Button : public Window
{
public:
    Button(int id, uint32_t style, std::wstring text, WindowKind kind = WindowKind::PushButton);

    int GetCheck() const { return check_; }
    void SetCheck(int state);

    bool TakesFocus() const override;
    void PressLeftButton(Point client) override;

private:
    void CheckInGroup();

    int check_ = 0;
};

} // namespace plat
