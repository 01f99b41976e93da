#pragma once

#include "plat/Resources.h"

#include <vector>

// The templates of the setting dialog (1015), its pages (1008, 1011 to 1014, 1017, 1018) and the
// gear recording (1016).
std::vector<plat::DialogTemplate> SettingTemplates();
