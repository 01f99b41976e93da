#include "FixResources.h"

#include "Framework/HostAbi.h"

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = FixBundle(
        {
            {17000, L"Action canceled\nUnknown error"},
            {17001, L"Action canceled\nPelmora internal error"},
            {17002, L"Action canceled\nDll data error"},
            {17003, L"Action canceled\nDll target error"},
            {17004, L"Action canceled\nDll action error"},
            {17005, L"Action canceled\nAcces rights too low"},
            {17006, L"Action canceled\nDll transfert error"},
            {17010, L"This function can not be executed\nAn other action is running on this machine"},
            {17011, L"Machine connection switch off\nAction aborted"},
            {17012, L"Final transmission error"},
            {17013, L"Action aborted"},
            {17014,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nFixture aborted"},
            {17015,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nFixture table format "
             L"unknown\nAction canceled"},
            {17016, L"The data to be tuned has not been received from the machine\n\nThe setting can not be "
                    L"done yet"},
            {17300, L"Fixture configuration errors"},
            {18100, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
            {18101, L"The machine must be reset to activate this configuration\nDo you want that Pelmora do "
                    L"it now ?"},
            {18102, L"The machine must be switched off and engine stopped to activate this configuration"},
        },
        plat::VersionInfo{0x00020003, 0x00000001, {0x04E40409}});
    return &bundle;
}
