#pragma once

// The module's dialog templates.
enum YcanDialog : unsigned
{
    IDD_REPORT = 1009,
    IDD_BUS_TYPE = 1011,
    IDD_FRAME_EDITOR = 1012,
};
