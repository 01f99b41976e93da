#pragma once

#include "Framework/Dialogs/PeakHoldForm.h"

#include "plat/Resources.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The peak-and-hold dialog's template and texts under a module's ids, for the module's bundle.
plat::DialogTemplate PeakHoldTemplate(const PeakHoldForm& form);
std::vector<std::pair<uint32_t, std::wstring>> PeakHoldStrings(const PeakHoldForm& form);
