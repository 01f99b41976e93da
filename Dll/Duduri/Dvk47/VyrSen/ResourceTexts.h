#pragma once

#include "plat/Resources.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vyrsen
{

using StringTable = std::vector<std::pair<uint32_t, std::wstring>>;

// The parts of the module's string table, gathered into its resource bundle.
void AddMessageTexts(StringTable& table);
void AddCheckTexts(StringTable& table);
void AddErrorStateTexts(StringTable& table);
void AddInputsDialogTexts(StringTable& table);
// The module's own dialog templates.
void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs);
plat::DialogTemplate InputsTemplate();

} // namespace vyrsen
