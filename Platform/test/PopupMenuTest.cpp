#include "DialogTestSupport.h"

#include "plat/Menu.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class MenuUser : public ScriptUser
{
public:
    uint32_t pick = 0;
    std::vector<plat::PopupMenuRequest> seen;
    uint32_t PickMenuEntry(const plat::PopupMenuRequest& request) override
    {
        seen.push_back(request);
        return pick;
    }
};

class PopupMenus : public ::testing::Test, public ShownProbe
{
protected:
    PopupMenus()
    {
        plat::SetUser(&menuUser);
        menu.AppendMenu(19101, L"Insert frame before");
        menu.AppendMenu(19102, L"Suppress frame");
    }
    MenuUser menuUser;
    plat::PopupMenu menu;
};

TEST_F(PopupMenus, ThePickIsAnsweredOrSentAsACommand)
{
    menuUser.pick = 19102;
    EXPECT_EQ(menu.TrackPopupMenu(plat::TPM_RETURNCMD, 10, 20, &dialog), 19102u);
    ASSERT_EQ(menuUser.seen.size(), 1u);
    EXPECT_EQ(menuUser.seen[0].entries.size(), 2u);
    EXPECT_EQ(menuUser.seen[0].x, 10);

    dialog.React(plat::BN_CLICKED, 19102);
    EXPECT_EQ(menu.TrackPopupMenu(0, 10, 20, &dialog), 1u);
    EXPECT_EQ(dialog.log, std::vector<std::wstring>{L"BN_CLICKED 19102"});
}

TEST_F(PopupMenus, NoPickOrAnUnknownPickIsNone)
{
    menuUser.pick = 0;
    EXPECT_EQ(menu.TrackPopupMenu(plat::TPM_RETURNCMD, 0, 0, &dialog), 0u);
    menuUser.pick = 4242;
    EXPECT_EQ(menu.TrackPopupMenu(plat::TPM_RETURNCMD, 0, 0, &dialog), 0u);
    EXPECT_EQ(menu.TrackPopupMenu(0, 0, 0, &dialog), 0u);
}

} // namespace
