#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plat
{

class Window;

// A pop-up menu the module builds and shows; the user picks an entry or none.
class PopupMenu
{
public:
    void AppendMenu(uint32_t commandId, const std::wstring& text);
    const std::vector<std::pair<uint32_t, std::wstring>>& Entries() const { return entries_; }

    // Shows the menu at a screen position. With TPM_RETURNCMD the answer is the command picked
    // (0 for none); without it the pick goes to the owner's dialog as a command (BN_CLICKED
    // with the command id) and the answer is 1 when an entry was picked. A pick that is not an
    // entry of the menu counts as none.
    uint32_t TrackPopupMenu(uint32_t flags, int x, int y, Window* owner) const;

private:
    std::vector<std::pair<uint32_t, std::wstring>> entries_;
};

} // namespace plat
