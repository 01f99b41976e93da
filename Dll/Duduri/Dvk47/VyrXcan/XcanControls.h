#pragma once

// The module's dialog templates.
enum XcanDialog : unsigned
{
    IDD_REPORT = 1009,
    IDD_BUS_TYPE = 1010,
    IDD_FRAME_EDITOR = 1011,
};
