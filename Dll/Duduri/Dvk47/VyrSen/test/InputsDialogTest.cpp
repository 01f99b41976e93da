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
    static std::vector<std::wstring> Entries(plat::Dialog& dialog, int id)
    {
        auto& combo = *dialog.Find<plat::ComboBox>(id);
        std::vector<std::wstring> entries;
        for (int i = 0; i < combo.GetCount(); ++i)
            entries.push_back(combo.GetLBText(i));
        return entries;
    }
    std::vector<int32_t> ActiveFlagsSent() const
    {
        std::vector<int32_t> flags;
        for (const auto& request : host.log.Of(ACT_SET_ACTIVE_FLAG))
            flags.push_back(request.payload.AsWords32().empty() ? -1
                                                                : int32_t(request.payload.AsWords32()[0]));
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

} // namespace
} // namespace vyrsen::test
