#pragma once

#include "ResourceTexts.h"

#include "plat/Resources.h"

#include <vector>

namespace vyrcmd
{

// The edit dialogs' templates (output configuration, rev counter, map scale inputs, peak and hold)
// and their texts, for the module's resource bundle.
void AddDialogTexts(StringTable& table);
void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs);

} // namespace vyrcmd
