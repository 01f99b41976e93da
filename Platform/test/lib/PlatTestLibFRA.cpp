#include "plat/Resources.h"

const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{
        .strings = {{100, L"Température en °C"}},
        .dialogs = {},
        .version = plat::VersionInfo{0x00020003, std::nullopt, {0x04E4040C}},
        .binaries = {},
    };
    return &bundle;
}
