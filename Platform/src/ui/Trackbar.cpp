#include "plat/Trackbar.h"

#include "WindowSystem.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace plat
{

Trackbar::Trackbar(int id, uint32_t style, std::wstring text)
    : Window(WindowKind::Trackbar, id, style, std::move(text))
{
}

int Trackbar::Clamp(int pos) const
{
    return std::clamp(pos, std::min(min_, max_), std::max(min_, max_));
}

void Trackbar::SetRange(int minPos, int maxPos, bool redraw)
{
    min_ = minPos;
    max_ = maxPos;
    pos_ = Clamp(pos_);
    if (redraw)
        Invalidate();
}

void Trackbar::SetRangeMin(int minPos, bool redraw)
{
    SetRange(minPos, max_, redraw);
}

void Trackbar::SetRangeMax(int maxPos, bool redraw)
{
    SetRange(min_, maxPos, redraw);
}

void Trackbar::SetPos(int pos, bool redraw)
{
    pos_ = Clamp(pos);
    if (redraw)
        Invalidate();
}

void Trackbar::MoveTo(int pos)
{
    const auto life = LifeToken();
    SetFocus();
    if (*life)
        SetPos(pos);
}

void Trackbar::Paint(PaintContext& dc)
{
    Window::Paint(dc);
    Notification n;
    n.code = NM_CUSTOMDRAW;
    n.drawStage = CDDS_PREPAINT;
    detail::NotifyOwner(*this, n);
}

} // namespace plat
