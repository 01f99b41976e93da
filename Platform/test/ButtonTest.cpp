#include "DialogTestSupport.h"

#include "plat/Button.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class Buttons : public ::testing::Test, public ShownProbe
{
};

TEST_F(Buttons, AutoCheckBoxTogglesBeforeItsClickIsSent)
{
    std::vector<int> seen;
    dialog.React(plat::BN_CLICKED, 10,
                 [&](plat::Notification&)
                 {
                     seen.push_back(dialog.IsDlgButtonChecked(10));
                     return 0;
                 });
    EXPECT_TRUE(Driver().Click(10));
    EXPECT_TRUE(Driver().Click(10));
    EXPECT_EQ(seen, (std::vector<int>{plat::BST_CHECKED, plat::BST_UNCHECKED}));
    EXPECT_EQ(plat::Window::GetFocus(), dialog.GetDlgItem(10));
}

TEST_F(Buttons, HiddenOrDisabledButtonsCannotBeClickedAndKeepTheirState)
{
    dialog.React(plat::BN_CLICKED, 10);
    dialog.CheckDlgButton(10, plat::BST_CHECKED);
    dialog.GetDlgItem(10)->ShowWindow(false);
    EXPECT_FALSE(Driver().Click(10));
    dialog.GetDlgItem(10)->ShowWindow(true);
    dialog.GetDlgItem(10)->EnableWindow(false);
    EXPECT_FALSE(Driver().Click(10));
    EXPECT_EQ(dialog.IsDlgButtonChecked(10), plat::BST_CHECKED);
    EXPECT_TRUE(dialog.log.empty());
}

TEST_F(Buttons, RadioButtonClearsTheOthersOfItsGroupOnly)
{
    dialog.React(plat::BN_CLICKED, 12);
    dialog.CheckDlgButton(11, plat::BST_CHECKED);
    dialog.CheckDlgButton(13, plat::BST_CHECKED);
    EXPECT_TRUE(Driver().Click(12));
    EXPECT_EQ(dialog.IsDlgButtonChecked(11), plat::BST_UNCHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(12), plat::BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(13), plat::BST_CHECKED);
    EXPECT_EQ(dialog.log, std::vector<std::wstring>{L"BN_CLICKED 12"});

    dialog.CheckRadioButton(11, 13, 13);
    EXPECT_EQ(dialog.IsDlgButtonChecked(12), plat::BST_UNCHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(13), plat::BST_CHECKED);
}

TEST_F(Buttons, GroupBoxAnswersNoClick)
{
    dialog.React(plat::BN_CLICKED, 14);
    EXPECT_TRUE(Driver().Click(14));
    EXPECT_TRUE(dialog.log.empty());
}

TEST_F(Buttons, MissingControlGivesAStandInNobodySees)
{
    plat::Button& missing = dialog.Item<plat::Button>(4321);
    missing.SetCheck(plat::BST_CHECKED);
    EXPECT_EQ(&dialog.Item<plat::Button>(4321), &missing);
    EXPECT_EQ(dialog.GetDlgItem(4321), nullptr);
    EXPECT_FALSE(Driver().Click(4321));
}

} // namespace
