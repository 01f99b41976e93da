#pragma once

#include "plat/Window.h"

namespace plat
{

// An up-down control without buddy. A click sends UDN_DELTAPOS with the change (negative is
// up, as with the default range); a non-zero answer keeps the position, else it moves within
// the range.
class Spin : public Window
{
public:
    Spin(int id, uint32_t style, std::wstring text);

    void SetRange(int lower, int upper);
    int GetRangeLower() const { return lower_; }
    int GetRangeUpper() const { return upper_; }
    void SetPos(int pos);
    int GetPos() const { return pos_; }

    // A person clicks: delta -1 for the up arrow, +1 for the down arrow.
    void Click(int delta);

private:
    int lower_ = 100;
    int upper_ = 0;
    int pos_ = 0;
};

} // namespace plat
