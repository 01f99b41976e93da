// The setting and map-scale actions as the host drives them: their refusals, the map dialog's
// target and write, and what reaches the module while the setting dialog runs.

#include "GeaFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace geatest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kBusy =
    "MACHINE\nThis function can not be executed\nAn other action is running on this machine";
const std::string kNotReceived = "MACHINE\nGearbox configuration has not been received from the "
                                 "machine\n\nThe setting can not be done yet";
const std::string kFormat =
    "MACHINE\nGearbox configuration format unknown\nYou first have to configure the gearbox\nAction canceled";

class GeaAction : public GeaTest
{
protected:
    void SetUp() override
    {
        GeaTest::SetUp();
        host.calibset.actionTargets["ACT_MAP"] = kMaps[MAP_ADVANCE_SLOPE];
        gea->cancelAfterEndAction = false;
    }
};

TEST_F(GeaAction, EitherActionIsRefusedWhileTheOtherRuns)
{
    Open();
    Answer([&](plat::DialogDriver&) { gea->Call("DEBECHGEA", 9, "ACT_MAP"); }, plat::IDCANCEL);
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    // The begin that came during the dialog waits for it, and finds the setting's bits still set.
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_GEA", "ACT_MAP"));
    // They stay until its cancel.
    Forget();
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    gea->Call("RSTSETGEA", 9, "ACT_GEA");
    Forget();
    Answer([&](plat::DialogDriver&) { gea->Call("DEBSETGEA", 9, "ACT_GEA2"); }, plat::IDCANCEL);
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    EXPECT_THAT(Boxes(), ElementsAre(kBusy));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP", "ACT_GEA2"));
}

TEST_F(GeaAction, BeginsRefusedByTheStateOfTheData)
{
    struct Case
    {
        const char* what;
        std::function<void()> setUp;
        const char* begin;
        std::vector<std::string> boxes;
        size_t dialogs;
    };
    const std::vector<Case> cases{
        {"setting of a table the host does not hold",
         [this] { host.calibset.At(kTable).flags = 0; },
         "DEBSETGEA",
         {kNotReceived},
         0},
        {"setting without a usable gear input opens",
         [this] { SetInputs(0xFFFF, kAnalogChannel); },
         "DEBSETGEA",
         {},
         1},
        {"setting of an unknown layout with the full sheet opens",
         [this] {
             host.calibset.At(kTable).value = Sized16({1, 2, 3});
         },
         "DEBSETGEA",
         {},
         1},
        {"setting of an unknown layout without the full sheet",
         [this]
         {
             host.calibset.At(kTable).value = Sized16({1, 2, 3});
             host.calibset.Doc(9).accessLevel = 6;
         },
         "DEBSETGEA",
         {kMajor},
         0},
        {"map of a configuration in error",
         [this]
         {
             std::vector<uint16_t> body = GearBody();
             body[9] = 10001;
             SetTable(body);
         },
         "DEBECHGEA",
         {kFormat},
         0},
        {"map of an unknown layout",
         [this] {
             host.calibset.At(kTable).value = Sized16({1, 2, 3});
         },
         "DEBECHGEA",
         {kFormat},
         0},
        {"map without the full sheet", [this] { host.calibset.Doc(9).accessLevel = 6; }, "DEBECHGEA", {}, 0},
    };
    for (const Case& c : cases)
    {
        const Value kept = host.calibset.At(kTable).value;
        c.setUp();
        Open();
        if (c.dialogs > 0)
            Answer({}, plat::IDCANCEL);
        gea->Call(c.begin, 9, "ACT_MAP");
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_EQ(host.user.dialogs.size(), c.dialogs) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP")) << c.what;
        gea->Call(std::string(c.begin) == "DEBSETGEA" ? "RSTSETGEA" : "RSTECHGEA", 9, "ACT_MAP");
        gea->Close(9, "CNF_GEA");
        host.calibset.At(kTable).value = kept;
        host.calibset.At(kTable).flags = kClassChecked;
        host.calibset.Doc(9).accessLevel = 4;
        SetInputs(kAnalogChannel, kAnalogChannel);
        Forget();
    }
}

TEST_F(GeaAction, AfterAFailedLoadBothBeginsAreRefused)
{
    SetDescriptor({});
    Open();
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor, kMajor));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_GEA", "ACT_MAP"));
}

TEST_F(GeaAction, TheMapDialogWritesItsChoiceIntoTheTable)
{
    Open();
    std::wstring caption;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            caption = driver.Get()->GetWindowText();
            ASSERT_TRUE(driver.PickComboText(IDC_MAP_HORIZONTAL, L"Engine speed"));
        });
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    EXPECT_EQ(caption, L"Title of MAP_GEAAVS MACHINE");
    std::vector<uint16_t> expected = Sized16(GearBody());
    expected[25] = kRpm & 0xFFFF;
    expected[26] = kRpm >> 16;
    EXPECT_EQ(Table(), expected);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP"));
}

TEST_F(GeaAction, TheTimeMapsShowTheGearInputDisabledAndStoreOnlyTheirVertical)
{
    host.calibset.actionTargets.erase("ACT_MAP");
    Open();
    bool horizontalEnabled = true;
    std::wstring horizontal;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            auto* combo = driver.Control<plat::ComboBox>(IDC_MAP_HORIZONTAL);
            horizontalEnabled = combo->IsWindowEnabled();
            horizontal = combo->GetWindowText();
            ASSERT_TRUE(driver.PickComboText(IDC_MAP_VERTICAL, L"NO DATA"));
        });
    // No target the host knows (reported): the map after the action name's first underscore.
    Object& gear = host.calibset.At("MES_GEAR");
    gear.text = "Gear position";
    gear.attr10 = 1;
    gear.categoryMask = kSel;
    gea->Call("DEBECHGEA", 9, "ECH_MAP_GEAUPT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll target error"));
    EXPECT_FALSE(horizontalEnabled);
    EXPECT_EQ(horizontal, L"Gear position");
    std::vector<uint16_t> expected = Sized16(GearBody());
    expected[17] = 0;
    expected[18] = 0xFFFF;
    EXPECT_EQ(Table(), expected);
}

TEST_F(GeaAction, AMapActionOnNoneOfTheMapsEndsWithoutADialog)
{
    Open();
    gea->Call("DEBECHGEA", 9, "ECH_NOTHING");
    gea->Call("RSTECHGEA", 9, "ECH_NOTHING");
    host.calibset.actionTargets["ACT_MAP"] = "ENGINE_RPM";
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    EXPECT_THAT(host.user.dialogs, IsEmpty());
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll target error"));
    EXPECT_THAT(EndedActions(), ElementsAre("ECH_NOTHING", "ACT_MAP"));
}

TEST_F(GeaAction, AFailedWriteEndsTheActionOnceAndTransmitsNothing)
{
    host.calibset.Doc(9).connection = 1;
    Open();
    host.faults.Fail(ACT_WRITE_VALUE, 2, {kTable});
    Answer([&](plat::DialogDriver& driver) { driver.PickComboText(IDC_MAP_VERTICAL, L"Engine speed"); });
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP"));
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);
    EXPECT_EQ(Table(), Sized16(GearBody()));
}

TEST_F(GeaAction, AnAcceptedMapChoiceGoesToTheConnectedMachine)
{
    host.calibset.Doc(9).connection = 1;
    Open();
    Answer([&](plat::DialogDriver& driver) { driver.PickComboText(IDC_MAP_VERTICAL, L"Engine speed"); });
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, kTable);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_MAP"));
}

TEST_F(GeaAction, WhileTheSettingRunsChangesOfTheInputsAreNotCheckedAndTheGearValueIsRead)
{
    Open();
    Answer(
        [&](plat::DialogDriver&)
        {
            host.ChangeObject(9, "TAB_CNFSEN", InputsTable(kAnalogChannel, kLogicChannel));
            host.ChangeObject(9, "VAL_GEARPOS", 2500);
            host.ChangeObject(9, "VAL_GEARPOS_OTHER", 1);
        },
        plat::IDCANCEL);
    host.calibset.Add(Object::Of("VAL_GEARPOS_OTHER", 0x740, 0));
    gea->Watch("VAL_GEARPOS_OTHER", "NIVSETGEA");
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_EQ(Checks(), 0u);
    EXPECT_EQ(host.log.Count(ACT_READ_VALUE), 2u);
    // The cancel owes no check for them either.
    gea->Call("RSTSETGEA", 9, "ACT_GEA");
    EXPECT_EQ(Checks(), 0u);
    // A read gear value outside a running setting is not asked.
    host.ChangeObject(9, "VAL_GEARPOS", 1000);
    EXPECT_EQ(host.log.Count(ACT_READ_VALUE), 2u);
}

TEST_F(GeaAction, AChangeOfTheTableDuringTheSettingIsCheckedAtTheCancel)
{
    Open();
    Answer([&](plat::DialogDriver&) { host.ChangeObject(9, kTable, Sized16(GearBody())); }, plat::IDCANCEL);
    gea->Call("DEBSETGEA", 9, "ACT_GEA");
    EXPECT_EQ(Checks(), 0u);
    gea->Call("RSTSETGEA", 9, "ACT_GEA");
    EXPECT_EQ(Checks(), 1u);
}

} // namespace
} // namespace geatest
