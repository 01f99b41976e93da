#include "DialogTestSupport.h"

#include "plat/DataExchange.h"
#include "plat/PropertySheet.h"
#include "plat/TabControl.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

// A page whose value must stay at most 100 to be left, as the shift page's checks.
class LimitedPage : public plat::PropertyPage
{
public:
    LimitedPage() : PropertyPage(kPageOneTemplate) {}
    uint32_t value = 5;
    int activations = 0;

protected:
    void DoDataExchange(plat::DataExchange& dx) override { dx.UInt(1064, value); }
    bool OnInitDialog() override
    {
        UpdateData(false);
        return true;
    }
    void OnSetActive() override { ++activations; }
    bool OnKillActive() override { return PropertyPage::OnKillActive() && value <= 100; }
};

class PlainPage : public plat::PropertyPage
{
public:
    PlainPage() : PropertyPage(kPageTwoTemplate) {}
    int cut = 0;

protected:
    void DoDataExchange(plat::DataExchange& dx) override { dx.Check(1077, cut); }
};

// The setting dialog: the sheet as its child, every page made active once at start.
class SheetDialog : public ProbeDialog
{
public:
    SheetDialog() : sheet(L"Gearbox setting")
    {
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        help = [this](const plat::HelpInfo& info)
        {
            helpIds.push_back(info.controlId);
            return true;
        };
        onInit = [this](ProbeDialog&)
        {
            sheet.Create(this);
            sheet.SetActivePage(1);
            sheet.SetActivePage(0);
            return true;
        };
    }
    LimitedPage first;
    PlainPage second;
    plat::PropertySheet sheet;
    std::vector<int> helpIds;
};

class PropertySheets : public ::testing::Test, public ModuleFixture
{
};

TEST_F(PropertySheets, PagesAreBuiltOnFirstActivationAndMayRefuseToBeLeft)
{
    SheetDialog dialog;
    user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            plat::DialogDriver driver(d);
            EXPECT_TRUE(dialog.first.Exists());
            EXPECT_TRUE(dialog.second.Exists());
            EXPECT_EQ(dialog.sheet.GetTabControl()->GetItemText(1), L"Switch");
            EXPECT_EQ(dialog.first.activations, 2);
            EXPECT_EQ(dialog.first.GetDlgItemText(1064), L"5");

            EXPECT_TRUE(driver.Type(1064, L"101"));
            EXPECT_FALSE(driver.SelectTab(plat::PropertySheet::kTabControlId, 1));
            EXPECT_EQ(dialog.sheet.GetActiveIndex(), 0);
            EXPECT_FALSE(driver.Click(1077)); // the second page is hidden

            EXPECT_TRUE(driver.Type(1064, L"100"));
            EXPECT_TRUE(driver.SelectTab(plat::PropertySheet::kTabControlId, 1));
            EXPECT_EQ(dialog.first.value, 100u);
            EXPECT_TRUE(driver.Click(1077));
            EXPECT_FALSE(dialog.sheet.SetActivePage(7));
            driver.PressOk();
        });
    EXPECT_EQ(dialog.DoModal(), plat::IDOK);
    EXPECT_FALSE(dialog.first.Exists());
}

TEST_F(PropertySheets, PagesLoadTheirMembersAtInitialisationAndAgainOnEachLaterActivation)
{
    SheetDialog dialog;
    dialog.second.cut = 1;
    user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            plat::DialogDriver driver(d);
            EXPECT_TRUE(driver.SelectTab(plat::PropertySheet::kTabControlId, 1));
            EXPECT_EQ(dialog.second.IsDlgButtonChecked(1077), plat::BST_CHECKED);
            EXPECT_TRUE(driver.Click(1077));
            EXPECT_TRUE(driver.SelectTab(plat::PropertySheet::kTabControlId, 0));
            EXPECT_EQ(dialog.second.cut, 0);
            // Changed while another page is active: the page shows it when it comes back.
            dialog.second.cut = 1;
            EXPECT_TRUE(driver.SelectTab(plat::PropertySheet::kTabControlId, 1));
            EXPECT_EQ(dialog.second.IsDlgButtonChecked(1077), plat::BST_CHECKED);
        });
    dialog.DoModal();
}

TEST_F(PropertySheets, HelpOnAPageReachesTheDialogThatHoldsTheSheet)
{
    SheetDialog dialog;
    user.modalScripts.push_back(
        [](plat::Dialog& d)
        {
            plat::DialogDriver driver(d);
            EXPECT_TRUE(driver.AskHelp(1064, {300, 200}));
        });
    dialog.DoModal();
    EXPECT_EQ(dialog.helpIds, std::vector<int>{1064});
}

} // namespace
