// The tabbed editor through DEBSETEMG with a scripted user: the pages' lists and stores, the
// whole-configuration validation on OK, the written tables.
#include "EmgFixture.h"

#include "../EmgControls.h"

#include <plat/Button.h>
#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/DialogDriver.h>
#include <plat/Notifications.h>
#include <plat/TabControl.h>
#include <plat/Window.h>

#include <gmock/gmock.h>

namespace emgtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EmgEditor : public EmgTest
{
protected:
    // Opens the editor on document 0; `step` acts on it, then OK is pressed (0: the step ends it).
    void Edit(std::function<void(plat::DialogDriver&)> step, int button = plat::IDOK)
    {
        emg->Open(0, kRoot);
        host.log.Clear();
        host.user.QueueDialog(
            [step, button](plat::DialogDriver& driver)
            {
                step(driver);
                if (button != 0)
                    driver.Click(button);
            });
        emg->Call("DEBSETEMG", 0, "ACT_EMG");
    }

    // The page of a tab, to act on its controls.
    static plat::DialogDriver Page(uint32_t templateId)
    {
        return plat::DialogDriver::ForTemplate(templateId);
    }

    static std::vector<std::wstring> Entries(const plat::DialogDriver& driver, int id)
    {
        std::vector<std::wstring> entries;
        auto* combo = driver.Control<plat::ComboBox>(id);
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            entries.push_back(combo->GetLBText(i));
        return entries;
    }
    static bool Enabled(const plat::DialogDriver& driver, int id)
    {
        plat::Window* w = driver.Control<plat::Window>(id);
        return w && w->IsWindowEnabled();
    }
    static bool Checked(const plat::DialogDriver& driver, int id)
    {
        auto* b = driver.Control<plat::Button>(id);
        return b && b->GetCheck() == plat::BST_CHECKED;
    }
};

TEST_F(EmgEditor, AFaultyRpmKeepsTheEngineTabAndAHexadecimalOneIsTaken)
{
    for (const wchar_t* text : {L"70000", L"-1", L"abc"})
    {
        std::wstring box;
        Edit(
            [&](plat::DialogDriver& driver)
            {
                Page(IDD_ENGINE_PAGE).Type(IDC_SYNC_RPM, text);
                driver.SelectTab(IDC_TABS, 2);
                EXPECT_EQ(driver.Control<plat::TabControl>(IDC_TABS)->GetCurSel(), 0)
                    << plat::WideToAnsi(text);
            },
            plat::IDCANCEL);
        ASSERT_FALSE(Boxes().empty());
        EXPECT_THAT(Boxes().back(),
                    HasSubstr("The RPM synchronization test value must be between 0 and 65535"));
        host.user.messageBoxes.clear();
        emg->Call("RSTSETEMG", 0, "ACT_EMG");
        emg->Close(0, kRoot);
    }
    Edit([&](plat::DialogDriver&) { Page(IDD_ENGINE_PAGE).Type(IDC_SYNC_RPM, L"0x10"); });
    EXPECT_EQ(Table(1)[FLY_SYNC_LOST_RPM], 16);
    EXPECT_EQ(Table(1)[FLY_FIXED], 0xFFFF);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_EMG"));
}

TEST_F(EmgEditor, WheelsBecomeFlywheelWordsWithTheirToothTables)
{
    Edit(
        [&](plat::DialogDriver& driver)
        {
            plat::DialogDriver page = Page(IDD_ENGINE_PAGE);
            EXPECT_TRUE(Checked(page, IDC_TWO_MISSING));
            page.Click(IDC_ONE_EXTRA);
            ASSERT_FALSE(Entries(page, IDC_TEETH).empty());
            EXPECT_EQ(Entries(page, IDC_TEETH).front(), L"08");
            page.PickComboText(IDC_TEETH, L"13");
            driver.SelectTab(IDC_TABS, 2); // the main phase keeps type 2
        });
    EXPECT_EQ(Table(1)[FLY_TEETH], 0x0C0D);
    EXPECT_EQ(Table(1)[FLY_MARK_WORD], 13);
    std::vector<uint16_t> engine = Table(0);
    EXPECT_EQ(Table(4), Teeth(engine, Table(1)).position);
    EXPECT_TRUE(ReportRows().empty());

    emg->Call("RSTSETEMG", 0, "ACT_EMG");
    Edit(
        [&](plat::DialogDriver&)
        {
            plat::DialogDriver page = Page(IDD_ENGINE_PAGE);
            page.Click(IDC_TWO_MISSING);
            page.PickComboText(IDC_TEETH, L"58");
        });
    EXPECT_EQ(Table(1)[FLY_TEETH], 0x3C3A);
}

TEST_F(EmgEditor, OkWithAFaultStaysOpenAndOnlyAMissingRailScaleCloses)
{
    bool stillOpen = false;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 3);
            Page(IDD_IGNITION_PAGE).Click(IDC_STATIC); // static on 4 cylinders: the ECU has 12 channels
            driver.SelectTab(IDC_TABS, 4);
            Page(IDD_INJECTION_PAGE).Click(IDC_DIRECT);
            driver.SelectTab(IDC_TABS, 2);
            Page(IDD_PHASES_PAGE)
                .PickComboEntry(IDC_MAIN_CAMSHAFT, 0); // no phase: direct injection is refused
            driver.Click(plat::IDOK);
            stillOpen = driver.Open();
            driver.Click(plat::IDCANCEL);
        },
        0);
    EXPECT_TRUE(stillOpen);
    EXPECT_THAT(ReportRows(), ::testing::Contains("Direct injection cannot be executed without engine phased "
                                                  "configuration"));
    EXPECT_EQ(Writes(kTables[0]), 0u);

    emg->Call("RSTSETEMG", 0, "ACT_EMG");
    emg->Close(0, kRoot);
    host.calibset.Add(Object::Of(kRailMaps, ID_RAIL_MAPS, Sized32({0x7E0})));
    host.calibset.Add(Object::Of("MAP_RAIL2", 0x7E0, 0)).kind = Kind::Map;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 4);
            Page(IDD_INJECTION_PAGE).Click(IDC_RAIL_TO_RAIL2);
        });
    EXPECT_EQ(Table(0)[ENG_INJECTION], 0x10);
    EXPECT_EQ(ReportRows(),
              std::vector<std::string>{"No scale data selected on injectors rail piloting map ( rail 2 )"});
}

TEST_F(EmgEditor, BankAnglesTypedInDegrees)
{
    struct Case
    {
        std::vector<std::wstring> typed;
        std::vector<uint16_t> stored; // empty: refused
    };
    const Case cases[] = {
        {{L"0", L"90", L"360", L"450"}, {0, 0x2000, 0x8000, 0xA000}},
        {{L"0", L"180", L"360", L"540"}, {0, 0x4000, 0x8000, 0xC000}},
        {{L"0.00", L"180.5", L"360", L"540.25"},
         {0, 0x402D, 0x8000, 0xC017}}, // the first word shown at least as typed
        {{L"0", L"200", L"100", L"300"}, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::wstring> shown;
        Edit(
            [&](plat::DialogDriver& driver)
            {
                driver.SelectTab(IDC_TABS, 1);
                plat::DialogDriver page = Page(IDD_BANKS_PAGE);
                for (int i = 0; i < 4; ++i)
                    shown.push_back(page.Control<plat::Window>(AngleEditId(i))->GetWindowText());
                page.Click(IDC_SPECIFIC_ANGLES);
                for (int i = 0; i < 4; ++i)
                    page.Type(AngleEditId(i), c.typed[static_cast<size_t>(i)]);
                driver.Click(plat::IDOK);
                if (driver.Open())
                    driver.Click(plat::IDCANCEL);
            },
            0);
        EXPECT_THAT(shown, ElementsAre(L"0.00", L"180.00", L"360.00", L"540.00"));
        if (c.stored.empty())
        {
            EXPECT_THAT(Boxes(),
                        ::testing::Contains(HasSubstr("The angles between cylinders must no decrease")));
            EXPECT_EQ(Writes(kTables[0]), 0u);
        }
        else
        {
            EXPECT_EQ(std::vector<uint16_t>(Table(0).begin() + 8, Table(0).begin() + 12), c.stored)
                << plat::WideToAnsi(c.typed[1]);
        }
        host.user.messageBoxes.clear();
        emg->Call("RSTSETEMG", 0, "ACT_EMG");
        emg->Close(0, kRoot);
        Table(0) = Engine();
    }
}

TEST_F(EmgEditor, BanksAreRefusedForSixCylindersOnFourIgnitionChannels)
{
    host.calibset.At("TAB_CAPIGN").value = Sized32({0x7, 4, 12, 5000});
    std::vector<uint16_t> engine = Engine();
    engine[ENG_CYLINDERS] = 6, engine[ENG_TWO_BANKS] = 0x15;
    Table(0) = engine;
    bool anyEnabled = true;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 1);
            plat::DialogDriver page = Page(IDD_BANKS_PAGE);
            anyEnabled = false;
            for (int i = 0; i < 12; ++i)
                anyEnabled =
                    anyEnabled || Enabled(page, IDC_FIRST_BANK1 + i) || Enabled(page, IDC_FIRST_BANK2 + i);
            driver.Click(plat::IDCANCEL);
        },
        0);
    EXPECT_FALSE(anyEnabled);
}

TEST_F(EmgEditor, PhaseLists)
{
    std::vector<std::wstring> auxCams, teethType1, teethType2;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 2);
            plat::DialogDriver page = Page(IDD_PHASES_PAGE);
            page.PickComboText(IDC_MAIN_CAMSHAFT, L"Exhaust bank 1 phase");
            auxCams = Entries(page, IDC_FIRST_AUX_CAMSHAFT);
            page.PickComboText(IDC_MAIN_TYPE, L"On marks state");
            teethType1 = Entries(page, IDC_MAIN_TOOTH);
            page.PickComboText(IDC_MAIN_TYPE, L"On marks position");
            teethType2 = Entries(page, IDC_MAIN_TOOTH);
            page.PickComboText(IDC_FIRST_AUX_CAMSHAFT, L"Intake bank 2 phase");
            page.PickComboText(IDC_FIRST_AUX_MARKS, L"02");
            page.PickComboEntry(IDC_MAIN_CAMSHAFT, 0); // no phase
        });
    EXPECT_THAT(auxCams, ElementsAre(L"No phase", L"Intake bank 1 phase", L"Intake bank 2 phase",
                                     L"Exhaust bank 2 phase"));
    ASSERT_EQ(teethType1.size(), 58u);
    EXPECT_EQ(teethType1.front(), L"TCDM");
    EXPECT_EQ(teethType1.back(), L"TCDM+57");
    EXPECT_EQ(teethType2.back(), L"TCDM+115");
    for (size_t w : {size_t{11}, size_t{13}, size_t{14}, size_t{15}, size_t{16}})
        EXPECT_EQ(Table(1)[w], 0) << w;
}

TEST_F(EmgEditor, AnEcuWithoutPhaseTypesDisablesThePageAndStoresNoPhase)
{
    host.calibset.At("TAB_CAPPHA").value = Sized32({0, 0xF});
    bool enabled = true;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 2);
            enabled = Enabled(Page(IDD_PHASES_PAGE), IDC_MAIN_CAMSHAFT) ||
                      Enabled(Page(IDD_PHASES_PAGE), IDC_MAIN_TYPE);
            driver.SelectTab(IDC_TABS, 0);
            driver.Click(plat::IDOK);
            driver.Click(plat::IDCANCEL);
        },
        0);
    EXPECT_FALSE(enabled);
}

TEST_F(EmgEditor, TypeFiveOnAThirtySixMinusOneWheelOffersThreeToTenMarks)
{
    std::vector<uint16_t> fly = Flywheel(Engine(), 0x2423);
    fly[FLY_PHASES] = 0x0005, fly[FLY_FIRST_PHASE_INPUT] = 0x0003, fly[FLY_MARK_WORD] = 34;
    Table(1) = fly;
    std::vector<std::wstring> marks;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 2);
            marks = Entries(Page(IDD_PHASES_PAGE), IDC_MAIN_MARKS);
            driver.Click(plat::IDCANCEL);
        },
        0);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front(), L"03");
    EXPECT_EQ(marks.back(), L"10");
}

TEST_F(EmgEditor, IgnitionChoicesAndDelay)
{
    host.calibset.At("TAB_CAPIGN").value = Sized32({0x7, 12, 12, 5000});
    std::vector<uint16_t> engine = Engine();
    engine[ENG_CYLINDERS] = 5;
    for (size_t i = 0; i < 5; ++i)
        engine[8 + i] = static_cast<uint16_t>(i * 0x3333);
    Table(0) = engine;
    bool twin = true;
    for (const wchar_t* delay : {L"5001", L"-5"})
    {
        Edit(
            [&](plat::DialogDriver& driver)
            {
                driver.SelectTab(IDC_TABS, 3);
                twin = Enabled(Page(IDD_IGNITION_PAGE), IDC_TWIN_SPARK);
                Page(IDD_IGNITION_PAGE).Type(IDC_DELAY, delay);
                driver.Click(plat::IDOK);
                driver.Click(plat::IDCANCEL);
            },
            0);
        EXPECT_FALSE(twin);
        EXPECT_THAT(Boxes(), ::testing::Contains(HasSubstr("The Ignition delay is too high")));
        host.user.messageBoxes.clear();
        emg->Call("RSTSETEMG", 0, "ACT_EMG");
        emg->Close(0, kRoot);
    }
}

TEST_F(EmgEditor, TwoRailSequentialOnAOneRailEcuShowsSequentialOnOneRail)
{
    host.calibset.At("TAB_CAPINJ").value = Sized32({0x0007, 12, 0, 1000, 4000, 0});
    Table(0)[ENG_INJECTION] = 0x0010;
    bool sequential = false, oneRail = false;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 4);
            sequential = Checked(Page(IDD_INJECTION_PAGE), IDC_SEQUENTIAL);
            oneRail = Checked(Page(IDD_INJECTION_PAGE), IDC_ONE_RAIL);
        });
    EXPECT_TRUE(sequential);
    EXPECT_TRUE(oneRail);
    EXPECT_EQ(Table(0)[ENG_INJECTION], 0x0002);
}

TEST_F(EmgEditor, APeakHoldOfNoDurationAndNoHoldSwitchesItsModeOff)
{
    host.calibset.At("TAB_CAPINJ").value = Sized32({0x81FF, 12, 0, 1000, 4000, 50});
    Table(0)[ENG_INJECTION] = 0x8002, Table(0)[23] = 500, Table(0)[24] = 1000, Table(0)[25] = 500;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            driver.SelectTab(IDC_TABS, 4);
            host.user.QueueDialog(
                [](plat::DialogDriver& peak)
                {
                    peak.MoveTrackbar(1120, 0);
                    peak.MoveTrackbar(1184, 0);
                    peak.Click(plat::IDOK);
                });
            Page(IDD_INJECTION_PAGE).Click(IDC_PEAK_HOLD_TUNING);
            EXPECT_FALSE(Checked(Page(IDD_INJECTION_PAGE), IDC_PEAK_HOLD));
        });
    EXPECT_EQ(Table(0)[ENG_INJECTION], 0x0002);
    EXPECT_EQ((std::vector<uint16_t>{Table(0)[23], Table(0)[24], Table(0)[25]}),
              (std::vector<uint16_t>{0, 0, 0}));
}

TEST_F(EmgEditor, ACylinderCountAboveTwelveOpensWithoutReadingPastTheTable)
{
    Table(0)[ENG_CYLINDERS] = 20;
    std::vector<std::wstring> cylinders;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            cylinders = Entries(Page(IDD_ENGINE_PAGE), IDC_CYLINDERS);
            driver.SelectTab(IDC_TABS, 1);
            driver.Click(plat::IDCANCEL);
        },
        0);
    EXPECT_EQ(cylinders.size(), 9u);
}

TEST_F(EmgEditor, ASmallDesktopLimitsTheEditorAndItScrollsInLinesOfTen)
{
    plat::SetDesktopSize(1024, 200);
    int height = 0, scrolled = 0;
    Edit(
        [&](plat::DialogDriver& driver)
        {
            height = driver.Get()->GetRect().Height();
            driver.Get()->SendVScroll(plat::SB_LINEDOWN, 0);
            scrolled = driver.Get()->GetScrollPos();
            driver.Click(plat::IDCANCEL);
        },
        0);
    plat::SetDesktopSize(1024, 768);
    EXPECT_EQ(height, 150);
    EXPECT_EQ(scrolled, 10);
}

} // namespace
} // namespace emgtest
