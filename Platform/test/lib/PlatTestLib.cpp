#include "plat/Resources.h"

const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{
        .strings = {{100, L"Temperature in °C"}, {101, L"Coolant"}},
        .dialogs = {},
        .version = plat::VersionInfo{0x00020003, 0x00040005, {0x04E40409}},
        .binaries = {{"IMAGE", 7, {0x42, 0x4D}}},
    };
    return &bundle;
}
