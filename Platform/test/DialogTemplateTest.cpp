#include "DialogTestSupport.h"

#include "plat/ComboBox.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;
using plat::DialogDriver;

class DialogTemplate : public ::testing::Test, public ModuleFixture
{
};

// A control the template marks hidden or disabled starts so: no person reaches it and it takes
// no first focus, until the dialog shows or enables it.
TEST_F(DialogTemplate, HiddenAndDisabledControlsStartThatWay)
{
    ProbeDialog dialog(kStartStateTemplate);
    dialog.onInit = [](ProbeDialog& d)
    {
        d.Item<plat::ComboBox>(40).AddString(L"Main");
        return true;
    };
    user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            DialogDriver driver(d);
            plat::Window* combo = dialog.GetDlgItem(40);
            ASSERT_NE(combo, nullptr);
            EXPECT_FALSE(combo->IsShown());
            EXPECT_FALSE(dialog.GetDlgItem(30)->IsWindowEnabled());
            EXPECT_EQ(plat::Window::GetFocus(), dialog.GetDlgItem(31));
            EXPECT_FALSE(driver.PickComboEntry(40, 0));
            EXPECT_FALSE(driver.Type(30, L"5"));

            combo->ShowWindow(true);
            dialog.GetDlgItem(30)->EnableWindow(true);
            EXPECT_TRUE(driver.PickComboEntry(40, 0));
            EXPECT_TRUE(driver.Type(30, L"5"));
            EXPECT_TRUE(driver.PressOk());
        });
    EXPECT_EQ(dialog.DoModal(), plat::IDOK);
}

} // namespace
