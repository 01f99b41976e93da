#include "plat/Menu.h"

#include "plat/Dialog.h"
#include "plat/Notifications.h"
#include "plat/User.h"

#include <algorithm>

namespace plat
{

void PopupMenu::AppendMenu(uint32_t commandId, const std::wstring& text)
{
    entries_.emplace_back(commandId, text);
}

uint32_t PopupMenu::TrackPopupMenu(uint32_t flags, int x, int y, Window* owner) const
{
    User* user = CurrentUser();
    uint32_t picked = user ? user->PickMenuEntry({entries_, x, y, owner}) : 0;
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [picked](const auto& entry) { return entry.first == picked; });
    if (!known)
        picked = 0;
    if (flags & TPM_RETURNCMD)
        return picked;
    if (picked == 0)
        return 0;
    if (Dialog* dialog = owner ? owner->OwnerDialog() : nullptr)
        dialog->SendCommand(static_cast<int>(picked), BN_CLICKED);
    return 1;
}

} // namespace plat
