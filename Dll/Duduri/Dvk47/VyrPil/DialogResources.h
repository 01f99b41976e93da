#pragma once

#include "ResourceTexts.h"

#include "plat/Resources.h"

#include <vector>

namespace vyrpil
{

// The templates of the settings, map scale input, calculation order, special paste and
// reinitialisation dialogs.
void AddDialogTemplates(std::vector<plat::DialogTemplate>& dialogs);

} // namespace vyrpil
