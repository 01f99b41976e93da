#pragma once

#include "plat/Window.h"

namespace plat
{

class Progress : public Window
{
public:
    Progress(int id, uint32_t style, std::wstring text);

    void SetRange(int lower, int upper);
    int GetRangeLower() const { return lower_; }
    int GetRangeUpper() const { return upper_; }
    // Kept in the range; answers the previous position.
    int SetPos(int pos);
    int GetPos() const { return pos_; }

private:
    int lower_ = 0;
    int upper_ = 100;
    int pos_ = 0;
};

} // namespace plat
