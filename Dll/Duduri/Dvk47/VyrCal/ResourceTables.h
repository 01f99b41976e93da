#pragma once

#include "CalControls.h"

#include "plat/Constants.h"
#include "plat/Resources.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The parts of the module's bundle that Resources.cpp gathers.
void AddProcedureTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings);
plat::DialogTemplate TickOverBaseTemplate();
plat::DialogTemplate TickOverTemplate();
