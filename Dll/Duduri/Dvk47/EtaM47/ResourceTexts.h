#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace etam47
{

using StringTable = std::vector<std::pair<uint32_t, std::wstring>>;

// The rows of the machine configuration display and the tuning data list.
void AddRowTexts(StringTable& t);
// The command texts of the outputs, by configuration code.
void AddCommandTexts(StringTable& t);

} // namespace etam47
