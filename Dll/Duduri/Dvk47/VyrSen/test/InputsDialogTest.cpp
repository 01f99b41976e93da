// The SET action's inputs configuration dialog through the exports: the two lists and their
// cells, the validation's commentaries, the in-place combo, OK and Cancel, the strategy panel.
#include "SenFixture.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>
#include <plat/Window.h>

#include <gmock/gmock.h>

#include <functional>

namespace vyrsen::test
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int PLAIN = 1089, SPEED = 1090, CELL = 1091, REPLACEMENT = 1097, ACTIVATION = 1099,
              FIXED_VALUE = 1120, TITLE = 1115;
constexpr uint32_t kPlainKinds = 0xF13C; // every kind but the speed inputs
constexpr plat::ColorRef kRed = plat::Rgb(255, 0, 0);
const std::wstring kNotUsable =
    L"MACHINE\nInputs configuration cannot be used by the ECU\nPlease first correct the remaining errors";

using Step = std::function<void(plat::Dialog&, plat::DialogDriver&)>;

class InputsDialog : public VyrSenTest
{
protected:
    void BuildAndOpen(const std::vector<MeasurementSetup>& setups)
    {
        Build(setups);
        host.calibset.documents[8].connection = 1;
        Open();
        sen->Watch(kInputs, "TABSETSEN");
        host.log.Clear();
    }
    // Another Calibset in the same session.
    void Rebuild(const std::vector<MeasurementSetup>& setups)
    {
        sen->Close(8, kConfig);
        host.calibset.objects.clear();
        AddVariables();
        BuildAndOpen(setups);
    }
    void Run(int button, Step step)
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                step(*driver.Get(), driver);
                if (button && driver.Alive())
                    driver.Click(button);
            });
        Call("DEBSETSEN", "SET_INPUTS");
    }
    static std::vector<std::wstring> Column(plat::Dialog& dialog, int list, int column)
    {
        auto& view = *dialog.Find<plat::ListView>(list);
        std::vector<std::wstring> cells;
        for (int i = 0; i < view.GetItemCount(); ++i)
            cells.push_back(view.GetItemText(i, column));
        return cells;
    }
    std::vector<int32_t> ActiveFlagsSent() const
    {
        std::vector<int32_t> flags;
        for (const auto& request : host.log.Of(ACT_SET_ACTIVE_FLAG))
            flags.push_back(request.payload.integer);
        return flags;
    }
    // Word k of measurement i's record in the host's inputs table.
    uint16_t HostWord(size_t i, size_t k) { return Words16(kInputs)[4 * setups_.size() + 2 + 12 * i + k]; }
};

TEST_F(InputsDialog, ListsShowEveryMeasurementWithItsChannelAndCommentary)
{
    BuildAndOpen({{.channel = PIN1, .allowed = kPlainKinds},
                  {.channel = SPEED_INDUCTIVE, .parameters = 0x0880},
                  {.channel = NOT_CONNECTED, .allowed = kPlainKinds}});
    Run(plat::IDCANCEL,
        [&](plat::Dialog& dialog, plat::DialogDriver&)
        {
            EXPECT_EQ(dialog.GetWindowText(), L"Inputs configuration MACHINE");
            EXPECT_THAT(Column(dialog, PLAIN, 0), ElementsAre(L"Measurement 0", L"Measurement 2"));
            EXPECT_THAT(Column(dialog, SPEED, 0), ElementsAre(L"Measurement 1"));
            EXPECT_EQ(dialog.Find<plat::ListView>(SPEED)->GetColumnText(3), L"teeth #");
            EXPECT_THAT(Column(dialog, PLAIN, 1), ElementsAre(L"Channel 257", L"Channel 65535"));
            EXPECT_THAT(Column(dialog, PLAIN, 2), ElementsAre(L"Direct measurement", L""));
            EXPECT_THAT(Column(dialog, PLAIN, 3), ElementsAre(L"Pin 257", L"Pin 65535"));
            EXPECT_THAT(Column(dialog, SPEED, 2), ElementsAre(L"inductive"));
            EXPECT_THAT(Column(dialog, SPEED, 3), ElementsAre(L"8"));
            EXPECT_FALSE(dialog.Find<plat::Window>(CELL)->IsWindowVisible());
        });
}

TEST_F(InputsDialog, FaultyRowsGetTheirRedCommentary)
{
    struct Case
    {
        const char* what;
        std::vector<MeasurementSetup> setups;
        int list;
        int row;
        std::wstring channel, commentary;
    };
    const std::vector<Case> cases{
        {"same pin",
         {{.channel = PIN1, .allowed = kPlainKinds}, {.channel = PIN1, .allowed = kPlainKinds}},
         PLAIN,
         1,
         L"Channel 257",
         L"Measurement channel already used"},
        {"unknown channel",
         {{.channel = 0x0999, .allowed = kPlainKinds}},
         PLAIN,
         0,
         L"???",
         L"Unknown measurement channel"},
        {"bank before its bank 1",
         {{.channel = PIN1, .allowed = kPlainKinds, .bankReference = 1},
          {.channel = PIN2, .allowed = kPlainKinds}},
         PLAIN,
         0,
         L"Channel 257",
         L"Cylinders bank 2 measurement activated without bank 1 measurement"},
        {"hall and inductive",
         {{.channel = SPEED_BOTH, .parameters = 0x08C0}},
         SPEED,
         0,
         L"Channel 2049",
         L"Channel configuration type not declared or not allowed (Inductive - Hall)"},
        {"no teeth",
         {{.channel = SPEED_INDUCTIVE, .parameters = 0x0080}},
         SPEED,
         0,
         L"Channel 1537",
         L"Incorrect number of teeth on target wheel"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Rebuild(c.setups);
        Run(plat::IDCANCEL,
            [&](plat::Dialog& dialog, plat::DialogDriver&)
            {
                auto& list = *dialog.Find<plat::ListView>(c.list);
                const int commentary = c.list == SPEED ? 5 : 3;
                EXPECT_EQ(list.GetItemText(c.row, 1), c.channel);
                EXPECT_EQ(list.GetItemText(c.row, commentary), c.commentary);
                list.Invalidate();
                list.UpdateWindow();
                EXPECT_EQ(list.CellTextColor(c.row, commentary), kRed);
            });
    }
}

TEST_F(InputsDialog, OkIsRefusedUntilTheConfigurationIsValidThenTheTableGoesToTheMachine)
{
    BuildAndOpen({{.channel = PIN1, .allowed = kPlainKinds}, {.channel = PIN1, .allowed = kPlainKinds}});
    Run(0,
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.PressOk());
            EXPECT_THAT(Messages(), ElementsAre(kNotUsable));
            ASSERT_TRUE(dialog.Exists() && !dialog.IsEnding());
            // The second measurement's channel cell: the pin the first one uses is not offered.
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 1, 1));
            EXPECT_TRUE(dialog.Find<plat::Window>(CELL)->IsWindowVisible());
            const std::vector<std::wstring> channels = Entries(dialog, CELL);
            EXPECT_THAT(channels, ::testing::Not(::testing::Contains(L"Channel 257")));
            const auto pin2 = std::find(channels.begin(), channels.end(), L"Channel 258") - channels.begin();
            ASSERT_LT(pin2, static_cast<std::ptrdiff_t>(channels.size()));
            EXPECT_TRUE(driver.PickComboEntry(CELL, static_cast<int>(pin2)));
            EXPECT_THAT(Column(dialog, PLAIN, 3), ElementsAre(L"Pin 257", L"Pin 258"));
            EXPECT_TRUE(driver.PressOk());
        });
    EXPECT_EQ(HostWord(1, 2), PIN2);
    EXPECT_EQ(Count(ACT_TRANSMIT, kInputs), 1u);
    EXPECT_THAT(EndedActions(), ElementsAre("SET_INPUTS"));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(InputsDialog, ChannelChangesSetTheActivityAndCancelGivesBackEveryFlag)
{
    BuildAndOpen({{.channel = PIN1, .allowed = kPlainKinds}, {.channel = PIN2, .allowed = kPlainKinds}});
    host.calibset.At(MeasurementName(0)).active = true;
    Run(plat::IDCANCEL,
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            for (const wchar_t* channel : {L"Channel 65535", L"Channel 257"})
            {
                EXPECT_TRUE(driver.ClickListCell(PLAIN, 0, 1));
                const std::vector<std::wstring> channels = Entries(dialog, CELL);
                const auto at = std::find(channels.begin(), channels.end(), channel) - channels.begin();
                EXPECT_TRUE(driver.PickComboEntry(CELL, static_cast<int>(at)));
            }
            EXPECT_THAT(ActiveFlagsSent(), ElementsAre(0, 1));
        });
    EXPECT_THAT(ActiveFlagsSent(), ElementsAre(0, 1, 1, 0));
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kInputs), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("SET_INPUTS"));
}

TEST_F(InputsDialog, ChannelUseOfAFaultyRowOpensNothing)
{
    BuildAndOpen({{.channel = PIN1, .allowed = 0x3C}, {.channel = CALCULATION, .allowed = 0x3C}});
    Run(plat::IDCANCEL,
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(Column(dialog, PLAIN, 3)[1], L"Input channel type not allowed by the measurement type");
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 1, 2));
            EXPECT_FALSE(dialog.Find<plat::Window>(CELL)->IsWindowVisible());
        });
}

// The panel follows the selected row: a measurement without strategy offers only the standard
// one; a fixed value starts from the host's value clamped into the measurement's range.
TEST_F(InputsDialog, StrategyPanelOffersWhatTheMeasurementAllows)
{
    BuildAndOpen({{.channel = PIN1, .allowed = kPlainKinds},
                  {.channel = PIN2,
                   .parameters = 0x0003,
                   .allowed = kPlainKinds,
                   .flags = 1,
                   .activation = VAR_SEL,
                   .blackOut = 7,
                   .shortCircuit = 9}});
    for (uint32_t pilot : {VAR_PIL, VAR_PIL2})
        host.calibset.At(Indexed("VAR_", pilot)).attr10 = 1;
    host::Object& second = host.calibset.At(MeasurementName(1));
    second.attr27 = 900;
    second.range = std::pair{0, 500};
    Run(plat::IDOK,
        [&](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_TRUE(driver.ClickListCell(PLAIN, 0, 0));
            EXPECT_EQ(dialog.GetDlgItemText(TITLE), L"ERROR STRATEGY on \"Measurement 0\"");
            EXPECT_THAT(Entries(dialog, REPLACEMENT), ElementsAre(L"STANDARD ERROR STRATEGY"));
            EXPECT_FALSE(dialog.Find<plat::Window>(REPLACEMENT)->IsWindowEnabled());
            EXPECT_FALSE(dialog.Find<plat::Window>(ACTIVATION)->IsWindowEnabled());

            EXPECT_TRUE(driver.ClickListCell(PLAIN, 1, 0));
            EXPECT_THAT(Entries(dialog, REPLACEMENT),
                        ElementsAre(L"STANDARD ERROR STRATEGY", L"FIXED VALUE SELECTION", L"Variable 770",
                                    L"Variable 771"));
            EXPECT_EQ(dialog.Find<plat::ComboBox>(REPLACEMENT)->GetCurSel(), 1);
            EXPECT_TRUE(driver.PickComboEntry(REPLACEMENT, 0));
            EXPECT_FALSE(dialog.Find<plat::Window>(FIXED_VALUE)->IsWindowEnabled());
            EXPECT_TRUE(driver.PickComboEntry(REPLACEMENT, 1));
            EXPECT_TRUE(dialog.Find<plat::Window>(FIXED_VALUE)->IsWindowEnabled());
        });
    // Standard replacement reset the activation and both limits; the fixed value and the limits
    // are clamped into their ranges.
    EXPECT_EQ(HostWord(1, 3), 0x0001);
    EXPECT_EQ(HostWord(1, 6), 0);
    EXPECT_EQ(HostWord(1, 7), 500);
    EXPECT_EQ(HostWord(1, 8), 0);
    EXPECT_EQ(HostWord(1, 9), 0xFFFF);
    EXPECT_EQ(HostWord(1, 10), 0);
    EXPECT_EQ(HostWord(1, 11), 5000);
}

} // namespace
} // namespace vyrsen::test
