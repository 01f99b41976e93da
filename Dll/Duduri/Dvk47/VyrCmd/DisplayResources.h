#pragma once

#include "ResourceTexts.h"

#include <cstdint>

namespace vyrcmd
{

// The states of an ON/OFF output as the display texts show them, eight columns each.
enum DisplayStringId : uint32_t
{
    IDS_DISPLAY_ON = 18500,
    IDS_DISPLAY_OFF = 18501,
    IDS_DISPLAY_ERROR = 18502,
};

void AddDisplayTexts(StringTable& table);

} // namespace vyrcmd
