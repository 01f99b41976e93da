#include "EditDialogFixture.h"

#include "CalCtoDialog.h"

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

class RevCounterDialogTest : public DialogTest
{
protected:
    std::vector<std::string> EndedActions() const
    {
        std::vector<std::string> names;
        for (const host::Request& request : host.log.Of(ACT_END_ACTION))
            names.push_back(request.name);
        return names;
    }
};

} // namespace

TEST_F(RevCounterDialogTest, CountIsCutToItsBoundsAndWritten)
{
    Build({OutputSpec{0x1000, 0x0001, 12}});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(dialog.GetWindowText(), L"RPM counter configuration MACHINE");
            EXPECT_EQ(dialog.GetDlgItemText(IDC_REV_COUNTER_GROUP), L"Output 1");
            const ComboView pulses = ViewCombo(dialog, IDC_PULSE_LIST);
            EXPECT_THAT(pulses.entries, ElementsAre(L"01", L"02", L"03", L"04", L"05", L"06", L"07", L"08"));
            EXPECT_EQ(pulses.selected, 7);
            EXPECT_EQ(plat::Window::GetFocus(), dialog.GetDlgItem(IDC_PULSE_LIST));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_REV_NOTE)
                          .rfind(L"This command is used to manage the rev-counter", 0),
                      0u);
            driver.PressOk();
        });
    BeginRevCounter(0);
    // The output's modes keep push-pull only; no map and no peak and hold for a rev counter.
    EXPECT_EQ(Words16(TableName(0)),
              (std::vector<uint16_t>{40, 4,      7, 9,      11, 13,     0x3001, 0x8000, 0, 0xFFFF,
                                     0,  0xFFFF, 0, 0xFFFF, 0,  0xFFFF, 8,      0,      0, 0}));
}

TEST_F(RevCounterDialogTest, PickedCountIsStored)
{
    Build({OutputSpec{0x3001, 0x8000, 2}});
    Open(kIndex);
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            EXPECT_EQ(SelectedText(dialog, IDC_PULSE_LIST), L"02");
            ASSERT_TRUE(driver.PickComboText(IDC_PULSE_LIST, L"06"));
            driver.PressOk();
        });
    BeginRevCounter(0);
    EXPECT_EQ(Words16(TableName(0))[16], 6);
}

TEST_F(RevCounterDialogTest, SameCountOnARevCounterWritesNothing)
{
    Build({OutputSpec{0x3001, 0x8000, 4}});
    host.calibset.At(TableName(0)).value = std::vector<uint16_t>{
        40, 4, 7, 9, 11, 13, 0x3001, 0x8000, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 4, 0, 0, 0};
    Open(kIndex);
    QueueStep([](plat::Dialog&, plat::DialogDriver& driver) { driver.PressOk(); });
    host.log.Clear();
    BeginRevCounter(0);
    EXPECT_EQ(RecordWrites(), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("CTO_" + TableName(0)));
}

TEST_F(RevCounterDialogTest, TwinHoldingATwinCodeRefusesTheSetting)
{
    OutputSpec revCounter;
    revCounter.allowed = kTwinCodes;
    revCounter.twin = 1;
    OutputSpec master{0x1800};
    master.allowed = kTwinCodes;
    master.twin = 0;
    Build({revCounter, master});
    Open(kIndex);
    ASSERT_EQ(host.calibset.At(TableName(1)).errorMark, false);
    host.log.Clear();
    BeginRevCounter(0);
    ASSERT_EQ(host.user.messageBoxes.size(), 1u);
    EXPECT_EQ(Messages()[0],
              L"RPM counter configuration MACHINE\nThe command paired with the rev-counter output "
              L"does not allow to set the configuration.\nYou have first to unpair the twin command");
    EXPECT_EQ(host::IconName(host.user.messageBoxes[0].request.style), "error");
    EXPECT_EQ(RecordWrites(), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("CTO_" + TableName(0)));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(RevCounterDialogTest, TwinWithAPlainCodeLeavesTheSettingFree)
{
    OutputSpec revCounter;
    revCounter.allowed = kTwinCodes;
    revCounter.twin = 1;
    OutputSpec plain{0x1000};
    plain.allowed = kTwinCodes;
    plain.twin = 0;
    Build({revCounter, plain});
    Open(kIndex);
    QueueStep([](plat::Dialog&, plat::DialogDriver& driver) { driver.PressOk(); });
    BeginRevCounter(0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Words16(TableName(0))[6], 0x3001);
}
