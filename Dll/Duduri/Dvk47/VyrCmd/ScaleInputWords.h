#pragma once

#include "CommandRecord.h"

#include <cstddef>
#include <cstdint>

namespace vyrcmd
{

// Both scale inputs of the command map whose words start at first (REC_FIRST_VERTICAL or
// REC_SECOND_VERTICAL) become none, (0, 0xFFFF) each. A record too short is left alone.
void ClearScaleInputs(CommandRecord& record, size_t first);

// Clears the scale inputs of the command maps that a code with these map flags does not use.
void ClearUnusedScaleInputs(CommandRecord& record, uint32_t mapFlags);

} // namespace vyrcmd
