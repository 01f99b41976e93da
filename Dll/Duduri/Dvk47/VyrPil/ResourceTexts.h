#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vyrpil
{

using StringTable = std::vector<std::pair<uint32_t, std::wstring>>;

// The module's string tables, by subject.
void AddMessageTexts(StringTable& t);
void AddCheckTexts(StringTable& t);
void AddDescriptionTexts(StringTable& t);
void AddDialogTexts(StringTable& t);
void AddPasteDialogTexts(StringTable& t);

} // namespace vyrpil
