#pragma once

#include "plat/User.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{

// What the platform showed or did towards the user, in order, so tests can assert on each
// text and icon whoever the user is. The platform appends; tests read and clear it
// (Recorded() = {}).
struct Record
{
    std::vector<MessageBoxRequest> messageBoxes;
    std::vector<HelpPopupRequest> helpPopups;
    std::vector<std::wstring> links;
    std::vector<uint32_t> beeps;
};

Record& Recorded();

} // namespace plat
