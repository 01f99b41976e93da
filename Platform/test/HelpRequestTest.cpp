#include "DialogTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class HelpRequests : public ::testing::Test, public ShownProbe
{
};

TEST_F(HelpRequests, CarryTheControlAndTheMousePosition)
{
    std::vector<std::pair<int, plat::Point>> asked;
    dialog.help = [&](const plat::HelpInfo& info)
    {
        asked.emplace_back(info.controlId, info.mousePos);
        EXPECT_EQ(plat::CurrentModuleState(), &State());
        return info.controlId == 20;
    };
    EXPECT_TRUE(Driver().AskHelp(20, {321, 123}));
    EXPECT_TRUE(Driver().AskHelp(30));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(20, plat::Point{321, 123}));
    const plat::Window* edit = dialog.GetDlgItem(30);
    EXPECT_TRUE(edit->GetWindowRect().Contains(asked[1].second));
}

TEST_F(HelpRequests, ChildDialogHandsUnhandledRequestsToItsParent)
{
    std::vector<int> asked;
    dialog.help = [&](const plat::HelpInfo& info)
    {
        asked.push_back(info.controlId);
        return true;
    };
    ProbeDialog page(kPageTwoTemplate);
    ASSERT_TRUE(page.CreateChild(&dialog));
    page.ShowWindow(true);
    EXPECT_TRUE(Driver().AskHelp(1077));
    EXPECT_EQ(asked, std::vector<int>{1077});
    page.DestroyWindow();
}

} // namespace
