#include "plat/Spin.h"

#include "WindowSystem.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace plat
{

Spin::Spin(int id, uint32_t style, std::wstring text) : Window(WindowKind::Spin, id, style, std::move(text))
{
}

void Spin::SetRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
    SetPos(pos_);
}

void Spin::SetPos(int pos)
{
    pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
}

void Spin::Click(int delta)
{
    Notification n;
    n.code = UDN_DELTAPOS;
    n.pos = pos_;
    n.delta = delta;
    const auto life = LifeToken();
    const intptr_t refused = detail::NotifyOwner(*this, n);
    if (*life && refused == 0)
        SetPos(pos_ + delta);
}

} // namespace plat
