#include "DialogTestSupport.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/DataExchange.h"
#include "plat/Edit.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;

class DataExchanges : public ::testing::Test, public ShownProbe
{
protected:
    // Saves edit 31 as a signed integer; answers whether the exchange passed.
    bool SaveInt(const std::wstring& text, int32_t& value)
    {
        dialog.SetDlgItemText(31, text);
        dialog.exchange = [&value](plat::DataExchange& dx) { dx.Int(31, value); };
        return dialog.UpdateData(true);
    }
};

// A dialog whose initialisation is the base one: its members reach the controls before it shows.
class ExchangeOnlyDialog : public plat::Dialog
{
public:
    ExchangeOnlyDialog() : Dialog(kProbeTemplate) {}
    int32_t amount = -12;
    std::wstring seenAtRun;

protected:
    void DoDataExchange(plat::DataExchange& dx) override { dx.Int(31, amount); }
};

TEST(DataExchangeAtStart, TheBaseInitialisationLoadsTheControlsFromTheMembers)
{
    ModuleFixture module;
    ExchangeOnlyDialog dialog;
    module.user.modalScripts.push_back([&](plat::Dialog& d) { dialog.seenAtRun = d.GetDlgItemText(31); });
    EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
    EXPECT_EQ(dialog.seenAtRun, L"-12");
}

TEST_F(DataExchanges, IntegerTextsFollowTheScanRules)
{
    struct Case
    {
        const wchar_t* text;
        bool accepted;
        int32_t value;
    };
    const Case cases[] = {{L"12", true, 12},
                          {L"  -5 ", true, -5},
                          {L"+7", true, 7},
                          {L"2147483647", true, INT32_MAX},
                          {L"-2147483648", true, INT32_MIN},
                          {L"2147483648", false, 0},
                          {L"12a", false, 0},
                          {L"", false, 0},
                          {L"0x10", false, 0},
                          {L"- 3", false, 0},
                          {L"99999999999999", false, 0}};
    for (const Case& c : cases)
    {
        int32_t value = 0;
        EXPECT_EQ(SaveInt(c.text, value), c.accepted) << c.text;
        if (!c.accepted)
            continue;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(DataExchanges, ARefusedValueShowsTheMessageRefocusesAndKeepsTheDialogOpen)
{
    int32_t value = 3;
    dialog.SetDlgItemText(31, L"abc");
    dialog.exchange = [&value](plat::DataExchange& dx)
    {
        dx.Int(31, value);
        dx.Int(30, value);
    };
    dialog.SendCommand(plat::IDOK);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(value, 3);
    ASSERT_EQ(plat::Recorded().messageBoxes.size(), 1u);
    EXPECT_EQ(plat::Recorded().messageBoxes[0].text, L"Enter an integer.");
    EXPECT_EQ(plat::Recorded().messageBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
    EXPECT_EQ(plat::Window::GetFocus(), dialog.GetDlgItem(31));
    EXPECT_TRUE(Item<plat::Edit>(31).IsAllSelected());
}

TEST_F(DataExchanges, DialogDestroyedWhileTheMessageIsOpenIsLeftAlone)
{
    int32_t value = 0;
    dialog.SetDlgItemText(31, L"x");
    dialog.exchange = [&value](plat::DataExchange& dx) { dx.Int(31, value); };
    user.boxAnswers.push_back(
        [this](const plat::MessageBoxRequest&)
        {
            dialog.DestroyWindow(); // a host call made while the box was open
            return plat::IDOK;
        });
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_FALSE(dialog.Exists());
    EXPECT_EQ(plat::Window::GetFocus(), nullptr);
}

TEST_F(DataExchanges, UnsignedAndRangeChecksHaveTheirOwnMessages)
{
    uint32_t count = 0;
    dialog.SetDlgItemText(31, L"-1");
    dialog.exchange = [&count](plat::DataExchange& dx) { dx.UInt(31, count); };
    EXPECT_FALSE(dialog.UpdateData(true));

    int32_t level = 0;
    dialog.SetDlgItemText(31, L"101");
    dialog.exchange = [&level](plat::DataExchange& dx)
    {
        dx.Int(31, level);
        dx.Range(level, 0, 100);
    };
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(level, 101);
    ASSERT_EQ(plat::Recorded().messageBoxes.size(), 2u);
    EXPECT_EQ(plat::Recorded().messageBoxes[0].text, L"Enter a positive integer.");
    EXPECT_EQ(plat::Recorded().messageBoxes[1].text, L"Enter an integer between 0 and 100.");
    EXPECT_TRUE(dialog.UpdateData(false)); // loading checks nothing
}

TEST_F(DataExchanges, LoadingAndSavingCombosChecksAndRadios)
{
    auto& list = Item<plat::ComboBox>(40);
    for (const wchar_t* text : {L"01", L"02", L"03"})
        list.AddString(text);
    std::wstring pick = L"02";
    std::wstring exact = L"typed";
    int check = plat::BST_CHECKED;
    int radio = 1;
    dialog.exchange = [&](plat::DataExchange& dx)
    {
        dx.ComboText(40, pick);
        dx.ComboExact(41, exact);
        dx.Check(10, check);
        dx.Radio(11, radio);
    };
    EXPECT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(dialog.GetDlgItemText(41), L"typed");
    EXPECT_EQ(dialog.IsDlgButtonChecked(10), plat::BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(12), plat::BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(13), plat::BST_UNCHECKED);

    Driver().PickComboEntry(40, 2);
    Driver().Click(10);
    Driver().Click(11);
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(pick, L"03");
    EXPECT_EQ(check, plat::BST_UNCHECKED);
    EXPECT_EQ(radio, 0);
}

} // namespace
