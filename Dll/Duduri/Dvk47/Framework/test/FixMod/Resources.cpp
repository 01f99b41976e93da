#include "FixResources.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"

namespace
{

std::vector<std::pair<uint32_t, std::wstring>> FixStrings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {17014, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nFixture aborted"},
        {17015,
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nFixture table format "
         L"unknown\nAction canceled"},
        {17300, L"Fixture configuration errors"},
    };
    AddCommonTexts(strings);
    AddProtocolTexts(strings);
    return strings;
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle =
        FixBundle(FixStrings(), plat::VersionInfo{0x00020003, 0x00000001, {0x04E40409}});
    return &bundle;
}
