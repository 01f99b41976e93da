#pragma once

#include "Framework/Dialogs/HelpPopup.h"

#include <span>

// The F1 help tables of the setting dialog: the full sheet's controls and the restricted one's,
// each ending with the text of every control without one of its own.
std::span<const HelpRange> FullSheetHelp();
std::span<const HelpRange> RestrictedSheetHelp();
