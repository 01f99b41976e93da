// The SET, INV and MOD actions through the exports: refusals, the target of INV and MOD, the
// scale-variable dialogs, the writes, the transmission and the checks the cancel owes.
#include "SenFixture.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/DialogDriver.h>

#include <gmock/gmock.h>

#include <functional>

namespace vyrsen::test
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int IDC_VERTICAL = 1083, IDC_HORIZONTAL = 1087;
constexpr const char* kAverage = "TAB_MOY_0";
constexpr const char* kInversionMap = "MAP_CNV_1";

const std::wstring kNotReceived =
    L"The data to be tuned has not been received from the machine\n\nThe setting cannot yet be done";

using Step = std::function<void(plat::Dialog&, plat::DialogDriver&)>;

class Actions : public VyrSenTest
{
protected:
    // Measurement 0 on a pin with an average map; measurement 1 on an inductive speed input whose
    // conversion map may take an inversion variable.
    void BuildTwo(MeasurementSetup speed = {})
    {
        speed.channel = speed.channel == PIN1 ? SPEED_INDUCTIVE : speed.channel;
        speed.parameters = speed.parameters ? speed.parameters : 0x0880;
        speed.flags |= 0x100;
        speed.conversionMap = true;
        Build({{.channel = PIN1, .conversionMap = true, .averageConfig = true}, speed});
        for (uint32_t id : {VAR_SEL, VAR_SEL2, VAR_PIL, VAR_PIL2})
            host.calibset.At(Indexed("VAR_", id)).attr10 = 1;
        host.calibset.At(Indexed("VAR_", VAR_PIL2)).categoryMask = LIST_SEL | LIST_PIL;
        host.calibset.At(kInversionMap).axis2 = static_cast<int32_t>(VAR_OTHER);
        host.calibset.At("MAP_MOY_0").axis2 = static_cast<int32_t>(VAR_SIC);
        host.calibset.At(kAverage).text = "Average 0";
        host.calibset.documents[8].connection = 1;
        host.calibset.actionTargets["INV_MAP_CNV_1"] = kInversionMap;
        host.calibset.actionTargets["MOD_MAP_MOY_0"] = "MAP_MOY_0";
    }

    void Answer(int button, Step step = {})
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                if (step)
                    step(*driver.Get(), driver);
                if (button)
                    driver.Click(button);
            });
    }

    static int Selected(plat::Dialog& dialog, int id) { return dialog.Find<plat::ComboBox>(id)->GetCurSel(); }

    std::vector<uint16_t> Record(size_t i)
    {
        const std::vector<uint16_t> t = Words16(kInputs);
        const size_t base = 4 * setups_.size() + 2 + 12 * i;
        return {t.begin() + static_cast<std::ptrdiff_t>(base),
                t.begin() + static_cast<std::ptrdiff_t>(base + 12)};
    }
    size_t Transmitted(const std::string& name) const { return Count(ACT_TRANSMIT, name); }
};

TEST_F(Actions, BeginsRefusedWhileNotLoadedOrWhileAnyActionRuns)
{
    BuildTwo();
    host.calibset.userValues.erase("VALUSER_LSTASP");
    Open();
    host.user.messageBoxes.clear();
    host.log.Clear();
    Call("DEBSETSEN", "SET_EARLY");
    EXPECT_THAT(Messages(),
                ElementsAre(L"MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot "
                            L"be saved:\nHomogeneity control of measurement inputs management "
                            L"aborted\nContact Orvane"));
    EXPECT_THAT(EndedActions(), ElementsAre("SET_EARLY"));

    host.calibset.userValues["VALUSER_LSTASP"] = 0x800;
    Open();
    host.user.messageBoxes.clear();
    host.log.Clear();
    sen->cancelAfterEndAction = false;
    host.calibset.actionTargets["INV"] = kInversionMap;
    host.calibset.actionTargets["LATE"] = "MAP_MOY_0";
    Answer(plat::IDCANCEL);
    Call("DEBINVSEN", "INV");
    // Ended by the module, not yet cancelled by the host: every begin is refused.
    for (const char* begin : {"DEBINVSEN", "DEBSETSEN", "DEBMODSEN"})
        Call(begin, "LATE");
    EXPECT_THAT(EndedActions(), ElementsAre("INV", "LATE", "LATE", "LATE"));
    EXPECT_EQ(
        Messages(),
        std::vector<std::wstring>(
            3, L"MACHINE\nThis function can not be executed\nAn other action is running on this machine"));

    Call("RSTINVSEN", "INV");
    Answer(plat::IDCANCEL);
    Call("DEBMODSEN", "LATE");
    EXPECT_EQ(host.user.dialogs.size(), 2u);
}

TEST_F(Actions, InvAndModFindTheirTargetFromTheHostOrAfterTheUnderscore)
{
    struct Case
    {
        const char* begin;
        const char* action;
        const char* hostTarget;
        bool opens;
    };
    const std::vector<Case> cases{
        {"DEBINVSEN", "INVERT", kInversionMap, true},
        {"DEBINVSEN", "INV_MAP_CNV_1", "NO_SUCH_MAP", true},
        {"DEBINVSEN", "INVERT", "NO_SUCH_MAP", false},
        {"DEBINVSEN", "INV_NO_SUCH_MAP", "NO_SUCH_MAP", false},
        {"DEBINVSEN", "INV_MAP_CNV_0", "NO_SUCH_MAP", false}, // its map takes no inversion variable
        {"DEBMODSEN", "MOD_MAP_MOY_0", "NO_SUCH_MAP", true},
        {"DEBMODSEN", "MOD_MAP_CNV_1", "NO_SUCH_MAP", false}, // not an average map
    };
    BuildTwo();
    Open();
    for (const Case& c : cases)
    {
        host.calibset.actionTargets[c.action] = c.hostTarget;
        host.user.dialogs.clear();
        host.user.messageBoxes.clear();
        host.log.Clear();
        if (c.opens)
            Answer(plat::IDCANCEL);
        Call(c.begin, c.action);
        EXPECT_EQ(host.user.dialogs.size(), c.opens ? 1u : 0u) << c.action;
        EXPECT_THAT(EndedActions(), ElementsAre(c.action));
        EXPECT_THAT(Messages(), IsEmpty()) << c.action;
    }
}

TEST_F(Actions, InvRefusedUnlessTheConfigurationIsSoundAndTheChannelMeasuresASpeed)
{
    struct Case
    {
        const char* what;
        std::function<void(host::Host&)> arrange;
        std::wstring message;
    };
    const std::vector<Case> cases{
        {"not received", [](host::Host& h) { h.calibset.At(kInputs).flags = 0; }, kNotReceived},
        {"format unknown",
         [](host::Host& h) {
             h.calibset.At(kInputs).value = host::Sized16({0, 0});
         },
         L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nInputs configuration "
         L"table format unknown\nAction canceled"},
        {"errors",
         [](host::Host& h)
         {
             h.calibset.At(kInputs).value =
                 InputsTable({{.channel = PIN1}, {.channel = PIN1}}, {MeasurementId(0), MeasurementId(1)});
         },
         L"Inputs configuration cannot be used by the ECU\nPlease first correct the remaining errors"},
    };
    BuildTwo();
    const host::Object inputs = host.calibset.At(kInputs);
    for (const Case& c : cases)
    {
        host.calibset.At(kInputs) = inputs;
        c.arrange(host);
        Open();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
        host.log.Clear();
        Call("DEBINVSEN", "INV_MAP_CNV_1");
        EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\n" + c.message)) << c.what;
        EXPECT_THAT(host.user.dialogs, IsEmpty()) << c.what;
        EXPECT_EQ(Count(ACT_END_ACTION, "INV_MAP_CNV_1"), 1u) << c.what;
        sen->Close(8, kConfig);
    }

    setups_[1].channel = NOT_CONNECTED;
    host.calibset.At(kInputs) = inputs;
    host.calibset.At(kInputs).value = InputsTable(setups_, {MeasurementId(0), MeasurementId(1)});
    Open();
    host.user.messageBoxes.clear();
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    EXPECT_THAT(Messages(),
                ElementsAre(L"MACHINE\nThe requested configuration of this measurement input does not "
                            L"allow to use a speed inversion variable"));
}

TEST_F(Actions, ModWaitsOnlyForItsAverageTable)
{
    BuildTwo();
    host.calibset.At(kAverage).flags = 0;
    Open();
    Call("DEBMODSEN", "MOD_MAP_MOY_0");
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAverage 0\n" + kNotReceived));
    EXPECT_THAT(EndedActions(), ElementsAre("MOD_MAP_MOY_0"));
}

TEST_F(Actions, InvDialogChoosesTheInversionVariableAndTheTableGoesToTheMachine)
{
    BuildTwo({.variable = VAR_SEL});
    Open();
    sen->Watch(kInputs, "TABSETSEN");
    host.log.Clear();
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_EQ(dialog.GetWindowText(), L"Conversion 1 MACHINE");
               EXPECT_THAT(Entries(dialog, IDC_VERTICAL),
                           ElementsAre(L"NO DATA", L"Variable 768", L"Variable 773", L"Variable 771"));
               EXPECT_EQ(Selected(dialog, IDC_VERTICAL), 1);
               EXPECT_THAT(Entries(dialog, IDC_HORIZONTAL), ElementsAre(L"Variable 772"));
               EXPECT_EQ(Selected(dialog, IDC_HORIZONTAL), 0);
               EXPECT_TRUE(driver.PickComboEntry(IDC_VERTICAL, 2));
           });
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    EXPECT_EQ(Record(1)[4], VAR_SEL2);
    EXPECT_EQ(Record(1)[5], 0);
    EXPECT_EQ(Transmitted(kInputs), 1u);
    EXPECT_THAT(EndedActions(), ElementsAre("INV_MAP_CNV_1"));
    // The written table is checked as the host's change.
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), 1u);
    EXPECT_THAT(Messages(), IsEmpty());

    // The chosen variable shows as the current one; "NO DATA" stores none.
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_EQ(Selected(dialog, IDC_VERTICAL), 2);
               EXPECT_TRUE(driver.PickComboEntry(IDC_VERTICAL, 0));
           });
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    EXPECT_EQ(Record(1)[4], 0);
    EXPECT_EQ(Record(1)[5], 0xFFFF);
}

TEST_F(Actions, OkWithoutChangeWritesNothingAndBelowIndexEightNothingIsTransmitted)
{
    BuildTwo();
    Open(3);
    host.log.Clear();
    Answer(plat::IDOK);
    Call("DEBINVSEN", "INV_MAP_CNV_1", 3);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kInputs), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("INV_MAP_CNV_1"));

    host.log.Clear();
    Answer(plat::IDOK,
           [](plat::Dialog&, plat::DialogDriver& driver) { driver.PickComboEntry(IDC_VERTICAL, 1); });
    Call("DEBINVSEN", "INV_MAP_CNV_1", 3);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kInputs), 1u);
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);
    EXPECT_THAT(EndedActions(), ElementsAre("INV_MAP_CNV_1"));
}

TEST_F(Actions, WithoutFullRightsPilotAndSystemVariablesStayAndAreNotOffered)
{
    BuildTwo({.variable = VAR_PIL2});
    host.calibset.documents[8].accessLevel = 5;
    Open();
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_THAT(Entries(dialog, IDC_VERTICAL), ElementsAre(L"Variable 771"));
               EXPECT_TRUE(driver.PickComboEntry(IDC_VERTICAL, 0));
           });
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kInputs), 0u);

    // An unlocked choice offers neither the pilot variable nor one whose category is unknown.
    setups_[1].variable = VAR_SEL;
    sen->Watch(kInputs, "TABSETSEN");
    host.ChangeObject(8, kInputs, InputsTable(setups_, {MeasurementId(0), MeasurementId(1)}));
    host.faults.Fail(ACT_GET_CATEGORY_MASK, host::HOST_ERR_DATA, {Indexed("VAR_", VAR_SEL2)});
    Answer(plat::IDCANCEL,
           [&](plat::Dialog& dialog, plat::DialogDriver&)
           {
               EXPECT_THAT(Entries(dialog, IDC_VERTICAL), ElementsAre(L"NO DATA", L"Variable 768"));
               EXPECT_EQ(Selected(dialog, IDC_VERTICAL), 1);
           });
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    EXPECT_EQ(host.user.dialogs.size(), 2u);
}

TEST_F(Actions, ModDialogWritesTheScaleOfTheAverageTable)
{
    BuildTwo();
    Open();
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_EQ(dialog.GetWindowText(), L"Average 0 MACHINE");
               EXPECT_THAT(Entries(dialog, IDC_HORIZONTAL), ElementsAre(L"Variable 769"));
               EXPECT_TRUE(dialog.GetDlgItem(plat::IDCANCEL)->IsWindowEnabled());
               EXPECT_TRUE(driver.PickComboEntry(IDC_VERTICAL, 1));
           });
    Call("DEBMODSEN", "MOD_MAP_MOY_0");
    EXPECT_EQ(Words16(kAverage), (std::vector<uint16_t>{10, 1, 2, VAR_SEL, 0}));
    EXPECT_EQ(Transmitted(kAverage), 1u);
    EXPECT_EQ(Count(ACT_END_ACTION, "MOD_MAP_MOY_0"), 1u);
}

TEST_F(Actions, ModWithoutAValidTableCannotBeCancelledAndWritesTheDefaultTable)
{
    BuildTwo();
    host.calibset.At(kAverage).value = std::vector<uint16_t>{4, 1};
    Open();
    Answer(plat::IDOK,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               EXPECT_EQ(Selected(dialog, IDC_VERTICAL), 0);
               EXPECT_FALSE(driver.PressCancel());
           });
    Call("DEBMODSEN", "MOD_MAP_MOY_0");
    EXPECT_EQ(Words16(kAverage), (std::vector<uint16_t>{10, 1, 2, 0, 0xFFFF}));
}

TEST_F(Actions, FailedWriteEndsTheActionWithoutTransmission)
{
    BuildTwo();
    Open();
    host.log.Clear();
    for (const auto& [begin, action, object] :
         {std::tuple{"DEBMODSEN", "MOD_MAP_MOY_0", kAverage}, {"DEBINVSEN", "INV_MAP_CNV_1", kInputs}})
    {
        host.faults.Fail(ACT_WRITE_VALUE, host::HOST_ERR_DATA, {std::string(object), true});
        Answer(plat::IDOK,
               [](plat::Dialog&, plat::DialogDriver& driver) { driver.PickComboEntry(IDC_VERTICAL, 1); });
        Call(begin, action);
        EXPECT_EQ(Count(ACT_END_ACTION, action), 1u) << action;
        EXPECT_EQ(Transmitted(object), 0u) << action;
    }
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(Actions, TransmissionAnswersActOnlyOnTheWrittenObject)
{
    BuildTwo();
    Open();
    sen->transmitAnswer = host::TransmitAnswer::Manual;
    host.log.Clear();
    Answer(plat::IDOK,
           [](plat::Dialog&, plat::DialogDriver& driver) { driver.PickComboEntry(IDC_VERTICAL, 1); });
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    ASSERT_EQ(Transmitted(kInputs), 1u);
    Call("FEMINVSEN", kAverage);
    Call("ERRINVSEN", kAverage);
    Call("ERRINVSEN", kInputs); // no error counted: the action stays open
    EXPECT_THAT(EndedActions(), IsEmpty());
    host.calibset.At(kInputs).transferError = 2;
    host.calibset.At(kInputs).transferErrorText = "Timeout";
    Call("ERRINVSEN", kInputs);
    EXPECT_THAT(EndedActions(), ElementsAre("INV_MAP_CNV_1"));
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nFinal transmission error\nTimeout\nAction aborted"));
}

TEST_F(Actions, CancelOfAnotherNameLeavesTheDialogOpenTheActionsNameClosesIt)
{
    BuildTwo();
    Open();
    Answer(0,
           [&](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               driver.PickComboEntry(IDC_VERTICAL, 1);
               Call("RSTINVSEN", "OTHER");
               EXPECT_TRUE(dialog.Exists() && !dialog.IsEnding());
               Call("RSTINVSEN", "INV_MAP_CNV_1");
           });
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kInputs), 0u);
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);
}

// A change during the dialog is read after it; the cancel checks what the action deferred, and
// only that.
TEST_F(Actions, CancelRunsTheCheckItsActionOwes)
{
    BuildTwo();
    Open();
    sen->Watch(kInputs, "TABSETSEN");
    sen->Watch(kAverage, "MODSETSEN");
    host.log.Clear();
    setups_[0].channel = PIN2;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&) {
               host.ChangeObject(8, kInputs, InputsTable(setups_, {MeasurementId(0), MeasurementId(1)}));
           });
    Call("DEBINVSEN", "INV_MAP_CNV_1");
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), 1u);
    EXPECT_EQ(Written(0)[6], PIN2);
    EXPECT_EQ(Count(ACT_SET_MAP_VERTICAL_INPUT, "MAP_MOY_0"), 0u);

    host.log.Clear();
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&) {
               host.ChangeObject(8, kAverage, std::vector<uint16_t>{4, 1});
           });
    Call("DEBMODSEN", "MOD_MAP_MOY_0");
    EXPECT_EQ(Count(ACT_SET_MAP_VERTICAL_INPUT, "MAP_MOY_0"), 1u);
    EXPECT_TRUE(host.calibset.At(kAverage).errorMark);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), 0u);
}

} // namespace
} // namespace vyrsen::test
