#include "plat/Progress.h"

#include <algorithm>

namespace plat
{

Progress::Progress(int id, uint32_t style, std::wstring text)
    : Window(WindowKind::Progress, id, style, std::move(text))
{
}

void Progress::SetRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
    SetPos(pos_);
}

int Progress::SetPos(int pos)
{
    const int previous = pos_;
    pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
    Invalidate();
    return previous;
}

} // namespace plat
