#pragma once

#include <cstdint>
#include <string>

// The command states of the host's displays: 0 let through, 1 frozen (AFFGLIC) or cut (AFFCBNG,
// AFFCLMB), anything else an error; with the variation flag, 0x8000 is stable and a signed value
// below or above it the way the command goes.
std::string FreezeStateText(int32_t value, int32_t changing);
std::string CutStateText(int32_t value, int32_t changing);
