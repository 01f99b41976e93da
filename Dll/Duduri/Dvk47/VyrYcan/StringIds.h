#pragma once

#include <cstdint>

// The Y-CAN module's own use of an id the X-CAN bus gives another text: the frame count above
// the maximum (no extension types on this bus).
enum YcanString : uint32_t
{
    IDS_YCAN_FRAMES_ABOVE_MAXIMUM = 18309,
};
