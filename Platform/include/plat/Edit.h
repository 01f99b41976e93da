#pragma once

#include "plat/Window.h"

namespace plat
{

// A single-line edit. Typing sends EN_CHANGE after each character; an edit with ES_NUMBER
// refuses every character but a digit.
class Edit : public Window
{
public:
    Edit(int id, uint32_t style, std::wstring text);

    bool IsNumberOnly() const;
    // A person types text over the whole content; answers false when a character was refused.
    bool Type(const std::wstring& text);
    // Selection of the whole text, as after a failed data exchange.
    bool IsAllSelected() const { return allSelected_; }
    void SelectAll() { allSelected_ = true; }

    bool TakesFocus() const override { return true; }
    void SetWindowText(const std::wstring& text) override;

private:
    bool allSelected_ = false;
};

} // namespace plat
