// The choice of a speed limit map's scale inputs: the target taken from the action's name, the
// refusals, the dialog's form, the write and its transmission, the action's end, and the time
// displays.

#include "VitFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vittest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VitActionTest : public VitTest
{
protected:
    // Picks the two inputs of the dialog and answers OK; keeps what the dialog showed.
    void ChooseInputs(const std::wstring& vertical, const std::wstring& horizontal)
    {
        Answer(
            plat::IDOK,
            [this, vertical, horizontal](plat::Dialog& dialog, plat::DialogDriver& driver)
            {
                caption = dialog.GetWindowText();
                ASSERT_TRUE(driver.PickComboText(IDC_VERTICAL_INPUT, vertical));
                ASSERT_TRUE(driver.PickComboText(IDC_HORIZONTAL_INPUT, horizontal));
            });
    }

    std::wstring caption;
};

TEST_F(VitActionTest, NameNamingNoMapEndsTheActionWithoutAWord)
{
    Open();
    for (const char* name : {"XMAX9", "X", ""})
    {
        vit->Call("DEBECHVIT", 9, name);
        vit->Call("RSTECHVIT", 9, name);
    }
    EXPECT_THAT(EndedActions(), ElementsAre("XMAX9", "X", ""));
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(VitActionTest, MinimumMapOfOneChannelWinsOverMaximumMapOfAnother)
{
    // Channel 1's maximum map is channel 0's minimum map.
    std::vector<uint32_t> descriptor = Descriptor(2);
    descriptor[2 + 11 + 5] = static_cast<uint32_t>(IdOf(4, 0));
    host.calibset.At("TAB_CNFVIT").value = descriptor;
    SetTable(0, ChannelTable({0x34, 0x12, 0, 0xFFFF, 0x78, 0x56, 0, 0xFFFF}));
    vit->transmitAnswer = TransmitAnswer::Manual;
    Open();
    host.calibset.Doc(9).connection = 1;
    std::wstring shown;
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               caption = dialog.GetWindowText();
               shown = driver.Get()->Find<plat::ComboBox>(IDC_VERTICAL_INPUT)->GetWindowText();
               ASSERT_TRUE(driver.PickComboText(IDC_VERTICAL_INPUT, L"Input B"));
               ASSERT_TRUE(driver.PickComboText(IDC_HORIZONTAL_INPUT, L"Input A"));
           });
    vit->Call("DEBECHVIT", 9, "#MIN0");
    EXPECT_EQ(caption, L"Channel 0 - MACHINE");
    EXPECT_EQ(shown, L"Input A");
    EXPECT_EQ(Table(0), ChannelTable({0x78, 0x56, 0x34, 0x12, 0x78, 0x56, 0, 0xFFFF}));
    EXPECT_EQ(Table(1), ChannelTable());
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, "TAB_VIT0");
    // The dialog's write is checked at once.
    EXPECT_EQ(Inputs(0), (std::array<int32_t, 4>{kInputB, kInputA, kInputB, -1}));
    vit->Call("FEMSETVIT", 9, "TAB_VIT1");
    EXPECT_THAT(EndedActions(), IsEmpty());
    vit->Call("FEMSETVIT", 9, "TAB_VIT0");
    EXPECT_THAT(EndedActions(), ElementsAre("#MIN0"));
}

TEST_F(VitActionTest, MaximumFormEditsTheMaximumMapsPairs)
{
    Open();
    ChooseInputs(L"NO DATA", L"Input B");
    vit->Call("DEBECHVIT", 9, "DMAX1");
    EXPECT_EQ(caption, L"Channel 1 - MACHINE");
    EXPECT_EQ(Table(1), ChannelTable({0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0x78, 0x56}));
    EXPECT_EQ(Inputs(1), (std::array<int32_t, 4>{-1, -1, -1, kInputB}));
    // No machine connected: the action ends once it is written.
    EXPECT_THAT(EndedActions(), ElementsAre("DMAX1"));
}

// An action that wrote nothing, or another channel than the one transmitted, is not ended by an
// end of transmission: only the action's own transmission ends it.
TEST_F(VitActionTest, ActionEndsOnceAndOnlyByItsOwnTransmission)
{
    vit->transmitAnswer = TransmitAnswer::Manual;
    vit->cancelAfterEndAction = false;
    Open();
    host.calibset.Doc(9).connection = 1;
    ChooseInputs(L"Input A", L"NO DATA");
    vit->Call("DEBECHVIT", 9, "DMIN0");
    vit->Call("FEMSETVIT", 9, "TAB_VIT0");
    vit->Call("RSTECHVIT", 9, "DMIN0");
    EXPECT_THAT(EndedActions(), ElementsAre("DMIN0"));

    Answer(plat::IDOK);
    vit->Call("DEBECHVIT", 9, "DMIN1");
    EXPECT_THAT(EndedActions(), ElementsAre("DMIN0", "DMIN1"));
    EXPECT_EQ(host.log.Of(ACT_WRITE_VALUE, "TAB_VIT1").size(), 0u);
    vit->Call("FEMSETVIT", 9, "TAB_VIT5");
    vit->Call("FEMSETVIT", 9, "TAB_VIT0");
    vit->Call("ERRSETVIT", 9, "TAB_VIT0");
    EXPECT_THAT(EndedActions(), ElementsAre("DMIN0", "DMIN1"));
    EXPECT_EQ(host.Transmissions().size(), 1u);
}

TEST_F(VitActionTest, ChannelNotReadyRefusesWithItsTitle)
{
    std::vector<uint16_t> forty = ChannelTable();
    forty.push_back(0);
    forty[0] = 40;
    SetTable(0, forty);
    host.calibset.At("TAB_VIT1").flags = 0;
    Open();
    vit->Call("DEBECHVIT", 9, "DMIN0");
    vit->Call("DEBECHVIT", 9, "DMAX1");
    EXPECT_THAT(
        Boxes(),
        ElementsAre("MACHINE\nChannel 0\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot "
                    "be saved:\nCommand table format unknown\nAction canceled",
                    "MACHINE\nChannel 1\nThe data to be tuned has not been received from the machine\n\n"
                    "The setting can not be done yet"));
    EXPECT_THAT(EndedActions(), ElementsAre("DMIN0", "DMAX1"));
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(VitActionTest, ChangeOfTheActionsChannelIsCheckedAtTheCancel)
{
    vit->cancelAfterEndAction = false;
    Open();
    std::vector<uint16_t> marks = ChannelTable();
    marks[5] = 12;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&)
           {
               host.ChangeObject(9, "TAB_VIT0", marks);
               host.ChangeObject(9, "TAB_VIT1", marks);
           });
    vit->Call("DEBECHVIT", 9, "DMIN0");
    EXPECT_THAT(ReportRows(), ElementsAre("CHANNEL 1", "Unknown configuration table structure", ""));
    vit->Call("RSTECHVIT", 9, "DMIN0");
    EXPECT_THAT(ReportRows(), ElementsAre("CHANNEL 0", "Unknown configuration table structure", "",
                                          "CHANNEL 1", "Unknown configuration table structure", ""));
    EXPECT_FALSE(vit->Save(9, "TAB_CNFVIT"));
}

TEST_F(VitActionTest, CaptionWithoutTitleAndBusyRefusal)
{
    Open();
    host.faults.Fail(ACT_GET_VARIABLE_TEXT, HOST_ERR_DATA, {"TAB_VIT0"});
    Answer(plat::IDCANCEL,
           [&](plat::Dialog& dialog, plat::DialogDriver&)
           {
               caption = dialog.GetWindowText();
               vit->Call("DEBECHVIT", 9, "DMAX0");
           });
    vit->Call("DEBECHVIT", 9, "DMIN0");
    EXPECT_EQ(caption, L"Speed measurement error configuration - MACHINE");
    EXPECT_THAT(EndedActions(), ElementsAre("DMIN0", "DMAX0"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(),
              "MACHINE\nThis function can not be executed\nAn other action is running on this machine");
}

TEST_F(VitActionTest, TimeDisplays)
{
    struct Case
    {
        const char* name;
        int32_t value;
        int32_t flag;
        const char* text;
    };
    const std::vector<Case> cases{
        {"TIMVITERR", 0x8000 + 1234, 1, "  +12.34"},
        {"TIMVITERR", 0x8000 - 5, 1, "   -0.05"},
        {"TIMVITERR", 0xFFFF, 0, "   NEVER"},
        {"TIMVITERR", 0, 0, "    0.00"},
        {"TIMVITERR", 12345, 0, "  123.45"},
        {"TIMVITERR", 7, 0, "    0.07"},
        {"TIMMODERR", 0, 0, "DISABLED"},
        {"TIMMODERR", 0xFFFF, 0, "  655.35"},
        {"TIMMODERR", 0x8000, 1, "   +0.00"},
        {"TIMVITOUT", 0, 0, "DISABLED"},
        {"TIMVITOUT", 0xFFFF, 0, "   NEVER"},
        {"TIMVITOUT", 0, 1, " -327.68"},
        {"TIMVITOUT", 100, 0, "    1.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vit->Display(c.name, c.value, c.flag), c.text) << c.name << " " << c.value << " " << c.flag;
}

} // namespace
} // namespace vittest
