// The actions, through the begin exports with a scripted user: refusals, the rail piloting map
// scale dialog, the write-back and the transmission of what changed.
#include "EmgFixture.h"

#include "../EmgControls.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/DialogDriver.h>

#include <gmock/gmock.h>

namespace emgtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t ID_VAR_A = 0x00070010, ID_VAR_B = 0x00070011, ID_VAR_P = 0x00070012;

class EmgActions : public EmgTest
{
protected:
    void SetUp() override
    {
        EmgTest::SetUp();
        AddVariable("VAR_A", ID_VAR_A, "Rail pressure", 0x1);
        AddVariable("VAR_B", ID_VAR_B, "Engine speed", 0x1);
        AddVariable("VAR_P", ID_VAR_P, "Pilot output", 0x3); // also in the protected lists
        host.calibset.userValues["VALUSER_LSTPIL"] = 0x2;
        host.calibset.userValues["VALUSER_LSTSXC"] = 0x4;
        host.calibset.userValues["VALUSER_LSTSYC"] = 0x8;
        host.calibset.userValues["VALUSER_LSTPID"] = 0x10;
    }

    void AddVariable(const std::string& name, int32_t id, const std::string& title, int32_t mask)
    {
        Object& var = host.calibset.Add(Object::Of(name, id, 0));
        var.attr10 = 1;
        var.categoryMask = mask;
        var.text = title;
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
    }

    void Connect(uint32_t index) { host.calibset.Doc(static_cast<int32_t>(index)).connection = 1; }

    // The next dialog: `step` acts on it, then the user presses button (0: the step ends it).
    void Answer(std::function<void(plat::DialogDriver&)> step, int button = plat::IDOK)
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                if (step)
                    step(driver);
                if (button != 0)
                    driver.Click(button);
            });
    }

    std::vector<std::string> Transmitted() const
    {
        std::vector<std::string> names;
        for (const Transmission& t : host.Transmissions())
            names.push_back(t.name);
        return names;
    }
};

std::wstring Selected(plat::DialogDriver& driver, int id)
{
    auto* combo = driver.Control<plat::ComboBox>(id);
    return combo ? combo->GetWindowText() : L"";
}

TEST_F(EmgActions, BothInputsNoneShowNoDataAndAnUnchangedOkEndsAtOnce)
{
    Open(8);
    Connect(8);
    std::wstring vertical, horizontal, caption;
    int entries = 0;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            vertical = Selected(driver, IDC_MAP_VERTICAL);
            horizontal = Selected(driver, IDC_MAP_HORIZONTAL);
            caption = driver.Get()->GetWindowText();
            entries = driver.Control<plat::ComboBox>(IDC_MAP_VERTICAL)->GetCount();
        });
    emg->Call("RM1SETEMG", 8, "ACT_RM1");
    EXPECT_EQ(vertical, L"NO DATA");
    EXPECT_EQ(horizontal, L"NO DATA");
    EXPECT_EQ(caption, L"Map scale data selection (rail 2) MACHINE");
    EXPECT_EQ(entries, 4); // NO DATA and the three variables: full rights reach the protected one
    EXPECT_EQ(Writes(kTables[0]), 0u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RM1"));
}

TEST_F(EmgActions, AChosenInputIsWrittenAndOnlyTheEngineTableTransmitted)
{
    Table(0)[30] = ID_VAR_A & 0xFFFF, Table(0)[31] = ID_VAR_A >> 16;
    Open(8);
    Connect(8);
    Answer(
        [&](plat::DialogDriver& driver)
        {
            EXPECT_EQ(Selected(driver, IDC_MAP_VERTICAL), L"Rail pressure");
            driver.PickComboEntry(IDC_MAP_VERTICAL, 0);
            driver.PickComboText(IDC_MAP_HORIZONTAL, L"Engine speed");
        });
    emg->Call("RM0SETEMG", 8, "ACT_RM0");
    const std::vector<uint16_t>& engine = Table(0);
    EXPECT_EQ((std::vector<uint16_t>(engine.begin() + 30, engine.end())),
              (std::vector<uint16_t>{0x0000, 0xFFFF, ID_VAR_B & 0xFFFF, ID_VAR_B >> 16}));
    EXPECT_THAT(Transmitted(), ElementsAre(kTables[0]));
    // The host answered the transmission: FEMSETEMG ended the action.
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RM0"));
}

TEST_F(EmgActions, AProtectedCurrentInputIsShownAloneAndKept)
{
    Table(0)[30] = ID_VAR_P & 0xFFFF, Table(0)[31] = ID_VAR_P >> 16;
    host.calibset.Doc(8).accessLevels[5] = 5; // no full rights
    Open(8);
    int entries = 0;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            entries = driver.Control<plat::ComboBox>(IDC_MAP_VERTICAL)->GetCount();
            EXPECT_EQ(Selected(driver, IDC_MAP_VERTICAL), L"Pilot output");
            driver.PickComboText(IDC_MAP_HORIZONTAL, L"Rail pressure");
        });
    emg->Call("RM0SETEMG", 8, "ACT_RM0");
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(Table(0)[30], ID_VAR_P & 0xFFFF);
    EXPECT_EQ(Table(0)[32], ID_VAR_A & 0xFFFF);
}

TEST_F(EmgActions, BelowIndexEightTheWriteIsNotTransmitted)
{
    Open(0);
    Answer([&](plat::DialogDriver& driver) { driver.PickComboText(IDC_MAP_VERTICAL, L"Rail pressure"); });
    emg->Call("RM1SETEMG", 0, "ACT_RM1");
    EXPECT_EQ(Table(0)[26], ID_VAR_A & 0xFFFF);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RM1"));
}

TEST_F(EmgActions, ASecondBeginOfTheSameNameEndsNothing)
{
    emg->cancelAfterEndAction = false;
    Open(8);
    Answer({}, plat::IDCANCEL);
    emg->Call("RM0SETEMG", 8, "ACT_RM0");
    Forget();
    emg->Call("RM0SETEMG", 8, "ACT_RM0");
    emg->Call("DEBSETEMG", 8, "ACT_EMG");
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_THAT(Boxes()[0], ::testing::HasSubstr("An other action is running"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_EMG"));
    emg->Call("RSTSETEMG", 8, "ACT_RM0");
}

TEST_F(EmgActions, TransmissionAnswers)
{
    emg->transmitAnswer = TransmitAnswer::Manual;
    Open(8);
    Connect(8);
    Answer([&](plat::DialogDriver& driver) { driver.PickComboText(IDC_MAP_VERTICAL, L"Rail pressure"); });
    emg->Call("RM0SETEMG", 8, "ACT_RM0");
    emg->Call("FEMSETEMG", 8, kTables[1]); // not sent by this action
    host.calibset.At(kTables[0]).transferError = 0;
    emg->Call("ERRSETEMG", 8, kTables[0]); // no error after all
    EXPECT_THAT(EndedActions(), IsEmpty());
    host.calibset.At(kTables[0]).transferError = 7;
    host.calibset.At(kTables[0]).transferErrorText = "Timeout";
    emg->Call("ERRSETEMG", 8, kTables[0]);
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nFinal transmission error\nTimeout\nAction aborted"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RM0"));
}

TEST_F(EmgActions, AFailedWriteEndsTheActionOnceAndTransmitsNothing)
{
    Open(8);
    Connect(8);
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_TRANSFER, {kTables[0]});
    Answer([&](plat::DialogDriver& driver) { driver.PickComboText(IDC_MAP_VERTICAL, L"Rail pressure"); });
    emg->Call("RM0SETEMG", 8, "ACT_RM0");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(Transmitted(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RM0"));
}

TEST_F(EmgActions, ACancelDuringTheDialogEndsTheActionUnderItsNameAndRunsTheDeferredCheck)
{
    Open(8);
    std::vector<uint16_t> faulty = Engine();
    faulty[ENG_IGNITION_DELAY] = 6000;
    Answer(
        [&](plat::DialogDriver&)
        {
            host.ChangeObject(8, kTables[0], faulty);
            emg->Call("RSTSETEMG", 8, "ACT_RM0");
        },
        0);
    emg->Call("RM0SETEMG", 8, "ACT_RM0");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT_RM0"));
    EXPECT_EQ(ReportRows(),
              std::vector<std::string>{"The ignition delay is not inside the limits allowed by the ECU"});
}

TEST_F(EmgActions, BeginRefusals)
{
    struct Case
    {
        const char* what;
        std::function<void(Calibset&)> change;
        std::string box;
    };
    const Case cases[] = {
        {"not loaded", [](Calibset& set) { set.userValues["VALUSER_LSTSEL"] = 0; },
         "Engine management homogeneity control aborted."},
        {"a tooth table without class", [](Calibset& set) { set.At(kTables[5]).flags = 0; },
         "The data to be tuned has not been received from the machine"},
        {"format unknown",
         [](Calibset& set) { std::get<std::vector<uint16_t>>(set.At(kTables[0]).value)[ENG_FORMAT] = 3; },
         "Command table format unknown"},
    };
    const Calibset valid = host.calibset;
    uint32_t index = 8;
    for (const Case& c : cases)
    {
        host.calibset = valid;
        c.change(host.calibset);
        emg->Open(index, kRoot);
        Forget();
        emg->Call("DEBSETEMG", index, "ACT_EMG");
        ASSERT_EQ(Boxes().size(), 1u) << c.what;
        EXPECT_THAT(Boxes()[0], ::testing::HasSubstr(c.box)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT_EMG")) << c.what;
        ++index;
    }
}

} // namespace
} // namespace emgtest
