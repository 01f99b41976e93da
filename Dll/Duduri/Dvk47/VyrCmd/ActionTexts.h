#pragma once

#include "ResourceTexts.h"

#include <cstdint>

namespace vyrcmd
{

// Titles of the action dialogs whose caption is not the output's own text.
enum ActionText : uint32_t
{
    IDS_REV_COUNTER_TITLE = 17500,
    IDS_DIFFERENTIAL_PID_TITLE = 17900,
    IDS_INTEGRAL_PID_TITLE = 17901,
};

void AddActionTexts(StringTable& table);

} // namespace vyrcmd
