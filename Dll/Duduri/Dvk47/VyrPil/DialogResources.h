#pragma once

#include "ResourceTexts.h"

#include "plat/Resources.h"

#include <vector>

namespace vyrpil
{

// The templates of the settings, map scale input and calculation order dialogs.
void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs);

} // namespace vyrpil
