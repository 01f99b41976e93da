// The setting sheets' switch and intervention pages, the sheet's placement and the F1 help,
// through DEBSETGEA with a scripted user, as the dialog model and the written table show them.

#include "SettingFixture.h"

#include <plat/Button.h>
#include <plat/ComboBox.h>
#include <plat/Notifications.h>
#include <plat/TabControl.h>
#include <plat/Trackbar.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace geatest
{
namespace
{

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr uint16_t kMixedChannel = 0x500;
constexpr uint16_t kTransmissionChannel = 0xFFFE;

std::vector<std::wstring> ComboTexts(const plat::DialogDriver& page, int id)
{
    std::vector<std::wstring> texts;
    const auto* combo = page.Control<plat::ComboBox>(id);
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        texts.push_back(combo->GetLBText(i));
    return texts;
}

bool Enabled(const plat::DialogDriver& page, int id)
{
    const auto* control = page.Control<plat::Window>(id);
    return control && control->IsWindowEnabled();
}

std::wstring Text(const plat::DialogDriver& page, int id)
{
    const auto* control = page.Control<plat::Window>(id);
    return control ? control->GetWindowText() : L"?";
}

class GeaSheetPages : public GeaSetting
{
protected:
    // A gearbox table whose word 14 (switch and interventions) and thresholds are these.
    void SetSwitch(uint16_t word14, uint16_t downshiftThreshold, uint16_t upshiftThreshold)
    {
        std::vector<uint16_t> body = GearBody();
        body[13] = word14;
        body[14] = downshiftThreshold;
        body[15] = upshiftThreshold;
        SetTable(body);
    }

    void EndSession()
    {
        gea->Call("RSTSETGEA", 9, "ACT_GEA");
        gea->Close(9, "CNF_GEA");
        Forget();
    }
};

TEST_F(GeaSheetPages, AnOnOffSwitchHasNoThresholdsOnEitherSheet)
{
    struct Form
    {
        const char* what;
        int32_t accessLevel;
        uint32_t page;
        std::vector<int> controls; // trackbar, spin, value: upshift, then downshift
    };
    const Form forms[] = {
        {"full sheet",
         4,
         IDD_SWITCH,
         {IDC_SWITCH_UP_TRACK, IDC_SWITCH_UP_SPIN, IDC_SWITCH_UP_VALUE, IDC_SWITCH_DOWN_TRACK,
          IDC_SWITCH_DOWN_SPIN, IDC_SWITCH_DOWN_VALUE}},
        {"restricted sheet",
         6,
         IDD_CLI_SWITCH,
         {IDC_CLI_SWITCH_UP_TRACK, IDC_CLI_SWITCH_UP_SPIN, IDC_CLI_SWITCH_UP_VALUE, IDC_CLI_SWITCH_DOWN_TRACK,
          IDC_CLI_SWITCH_DOWN_SPIN, IDC_CLI_SWITCH_DOWN_VALUE}},
    };
    for (const Form& form : forms)
    {
        host.calibset.Doc(9).accessLevel = form.accessLevel;
        SetInputs(kAnalogChannel, kLogicChannel);
        SetSwitch(0x3001, 1000, 4000);
        Open();
        std::vector<bool> enabled;
        std::wstring values;
        Edit(
            [&](plat::DialogDriver& page)
            {
                for (int id : form.controls)
                    enabled.push_back(Enabled(page, id));
                values = Text(page, form.controls[2]) + Text(page, form.controls[5]);
                page.MoveTrackbar(form.controls[0], 100);
            },
            form.page);
        EXPECT_THAT(enabled, ElementsAre(false, false, false, false, false, false)) << form.what;
        EXPECT_THAT(values, IsEmpty()) << form.what;
        const std::vector<uint16_t> written = Table();
        EXPECT_EQ(written[14], 0x0001) << form.what;
        EXPECT_EQ(written[15], 0) << form.what;
        EXPECT_EQ(written[16], 0xFFFF) << form.what;
        EndSession();
    }
}

TEST_F(GeaSheetPages, TheTypeLabelNamesTheSwitchInputsKind)
{
    const std::pair<uint16_t, const wchar_t*> cases[] = {
        {kAnalogChannel, L"analog"},         {kLogicChannel, L"logic"},
        {kMixedChannel, L"mixed"},           {kTransmissionChannel, L"transmission"},
        {kCalculatedChannel, L"calculated"},
    };
    for (const auto& [channel, kind] : cases)
    {
        SetInputs(kAnalogChannel, channel);
        Open();
        std::wstring label;
        Edit([&](plat::DialogDriver& page) { label = Text(page, IDC_SWITCH_TYPE_LABEL); }, IDD_SWITCH);
        EXPECT_EQ(label, std::wstring(L"Type of switch selection (availiable from the ") + kind +
                             L" input selected)");
        EndSession();
    }
}

TEST_F(GeaSheetPages, ChangingTheSwitchTypeSetsItsThresholdsAndItsInterventions)
{
    SetInputs(kAnalogChannel, kMixedChannel);
    SetSwitch(0x2C02, 1000, 4000);
    Open();
    std::vector<std::wstring> types;
    bool onOffMovable = true, downshiftCutOffered = true, analogMovable = false;
    Edit(
        [&](plat::DialogDriver& page)
        {
            types = ComboTexts(page, IDC_SWITCH_TYPE);
            page.PickComboText(IDC_SWITCH_TYPE, L"On-Off switch");
            onOffMovable = Enabled(page, IDC_SWITCH_UP_TRACK);
            downshiftCutOffered = Enabled(ShowPage(IDD_DOWNSHIFT), IDC_DOWNSHIFT_IGNITION_CUT);
            ShowPage(IDD_SWITCH);
            page.PickComboText(IDC_SWITCH_TYPE, L"Analog switch");
            analogMovable = Enabled(page, IDC_SWITCH_UP_TRACK);
        },
        IDD_SWITCH);
    EXPECT_THAT(types, ElementsAre(L"On-Off switch", L"Analog switch"));
    EXPECT_FALSE(onOffMovable);
    EXPECT_FALSE(downshiftCutOffered);
    EXPECT_TRUE(analogMovable);
    const std::vector<uint16_t> written = Table();
    EXPECT_EQ(written[14], 0x0C02);
    EXPECT_EQ(written[15], 0);
    EXPECT_EQ(written[16], 5000);
}

TEST_F(GeaSheetPages, TheThresholdsFollowTheirTrackbarsAndSpinsWithinTheRange)
{
    Open();
    std::wstring shown;
    Edit(
        [&](plat::DialogDriver& page)
        {
            page.MoveTrackbar(IDC_SWITCH_UP_TRACK, 5000);
            page.ClickSpin(IDC_SWITCH_UP_SPIN, -1);
            page.ClickSpin(IDC_SWITCH_DOWN_SPIN, -1);
            shown = Text(page, IDC_SWITCH_UP_VALUE) + L"/" + Text(page, IDC_SWITCH_DOWN_VALUE);
        },
        IDD_SWITCH);
    EXPECT_EQ(shown, L"5000/1001");
    EXPECT_EQ(Table()[16], 5000);
    EXPECT_EQ(Table()[15], 1001);
}

TEST_F(GeaSheetPages, ACalculatedSwitchOffersItsVariableAndStaysInsideItsRange)
{
    SetInputs(kAnalogChannel, kCalculatedChannel);
    host.calibset.At("CALC_SWITCH").text = "Calculated switch";
    SetSwitch(0x0C02, 0, 30);
    Open();
    std::vector<std::wstring> types;
    int lowest = 0;
    Edit(
        [&](plat::DialogDriver& page)
        {
            types = ComboTexts(page, IDC_SWITCH_TYPE);
            lowest = page.Control<plat::Trackbar>(IDC_SWITCH_DOWN_TRACK)->GetRangeMin();
            // -50 is the range's minimum, but a table word holds nothing below 0.
            page.ClickSpin(IDC_SWITCH_DOWN_SPIN, 1);
            page.ClickSpin(IDC_SWITCH_UP_SPIN, 1);
        },
        IDD_SWITCH);
    EXPECT_THAT(types, ElementsAre(L"Calculated switch"));
    EXPECT_EQ(lowest, -50);
    EXPECT_EQ(Table()[15], 0);
    EXPECT_EQ(Table()[16], 29);
    EXPECT_FALSE(host.log.Of(ACT_FORMAT_VALUE, "CALC_SWITCH").empty());
}

TEST_F(GeaSheetPages, AnUnknownSwitchRangeShowsTheThresholdsWithoutMovingThem)
{
    SetInputs(kAnalogChannel, kCalculatedChannel);
    SetSwitch(0x0C02, 10, 30);
    Open();
    host.faults.Fail(ACT_GET_VALUE_RANGE, 2, {"CALC_SWITCH"});
    bool movable = true;
    Edit(
        [&](plat::DialogDriver& page)
        {
            movable = Enabled(page, IDC_SWITCH_DOWN_TRACK) || Enabled(page, IDC_SWITCH_DOWN_SPIN);
            page.ClickSpin(IDC_SWITCH_DOWN_SPIN, 1);
        },
        IDD_SWITCH);
    EXPECT_FALSE(movable);
    EXPECT_THAT(Boxes(), Each(StartsWith("MACHINE\n")));
    EXPECT_EQ(Table()[15], 10);
}

TEST_F(GeaSheetPages, TheInterventionBoxesSetTheirBits)
{
    Open();
    bool upshiftChecked = false;
    Answer(
        [&](plat::DialogDriver&)
        {
            plat::DialogDriver upshift = ShowPage(IDD_UPSHIFT);
            upshiftChecked =
                upshift.Control<plat::Button>(IDC_UPSHIFT_IGNITION_CUT)->GetCheck() == plat::BST_CHECKED &&
                upshift.Control<plat::Button>(IDC_UPSHIFT_IGNITION_MODIFICATION)->GetCheck() ==
                    plat::BST_CHECKED;
            upshift.Click(IDC_UPSHIFT_IGNITION_CUT);
            plat::DialogDriver downshift = ShowPage(IDD_DOWNSHIFT);
            downshift.Click(IDC_DOWNSHIFT_THROTTLE_MODIFICATION);
            downshift.Click(IDC_DOWNSHIFT_IGNITION_CUT);
        });
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_TRUE(upshiftChecked);
    EXPECT_EQ(Table()[14], 0x3402);
}

TEST_F(GeaSheetPages, TheSheetTakesThePlaceholdersPlace)
{
    Open();
    plat::Rect place, sheet, tabs;
    Answer(
        [&](plat::DialogDriver& setting)
        {
            place = setting.Control<plat::Window>(IDC_SHEET_PLACE)->GetRect();
            auto* page = dynamic_cast<plat::PropertyPage*>(plat::FindOpenDialog(IDD_GEARS));
            ASSERT_NE(page, nullptr);
            sheet = page->Sheet()->GetRect();
            tabs = page->Sheet()->GetTabControl()->GetRect();
        },
        plat::IDCANCEL);
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_EQ(sheet, place);
    // The tab control fills the sheet as it did before the move.
    EXPECT_EQ(tabs.Width(), sheet.Width());
    EXPECT_EQ(tabs.Height(), sheet.Height());
}

TEST_F(GeaSheetPages, F1ShowsTheHelpOfTheAskingControl)
{
    struct Case
    {
        int32_t accessLevel;
        uint32_t page;
        int control;
        const char* text;
    };
    const Case cases[] = {
        {4, IDD_GEARS, IDC_GEAR_TABS, "Each tab shows one gear, in the order"},
        {4, IDD_GEARS, IDC_GEAR_MIN_TRACK, "The position measurement window"},
        {4, IDD_SWITCH, IDC_SWITCH_UP_TRACK,
         "The limit switch value outside of which the gear state is upshifting"},
        {4, IDD_GEARS, IDC_GEAR_HELP, "Gearbox setting: the gears, the shift values"},
        {6, IDD_CLI_GEARS, IDC_CLI_GEAR_TABS, "Each tab shows one gear of the gearbox."},
        {6, IDD_CLI_SWITCH, IDC_CLI_SWITCH_DOWN_TRACK,
         "The limit switch value outside of which the gear state is downshifting"},
        {6, IDD_CLI_GEARS, IDC_CLI_GEAR_HELP, "Gearbox setting: the position windows"},
    };
    for (const Case& c : cases)
    {
        host.calibset.Doc(9).accessLevel = c.accessLevel;
        Open();
        host.user.helpPopups.clear();
        Answer([&](plat::DialogDriver&) { ShowPage(c.page).AskHelp(c.control); }, plat::IDCANCEL);
        gea->Call("DEBSETGEA", 9, "ACT_GEA");
        ASSERT_EQ(host.user.helpPopups.size(), 1u) << c.control;
        EXPECT_THAT(plat::WideToAnsi(host.user.helpPopups[0].text), StartsWith(c.text)) << c.control;
        EndSession();
    }
}

} // namespace
} // namespace geatest
