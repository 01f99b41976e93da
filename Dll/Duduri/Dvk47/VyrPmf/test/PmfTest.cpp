// The fuel pressure module as the host drives it: the configuration flags from the measurement
// inputs and the commands, the table's check, the ten maps' horizontal inputs, the change
// notifications and the choice of a Differential or Integral map's input.

#include "PmfFixture.h"

#include "host/ControlViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pmftest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kDifferentialUnknown =
    "Horizontal scale input variable of fuel pressure PID Differential map not known by the ECU";
const std::string kIntegralUnknown =
    "Horizontal scale input variable of fuel pressure PID Integral map not known by the ECU";
const std::vector<int32_t> kNoInputs(10, -1);

// Differential, Integral, then the other three maps of each rail, by rail.
std::vector<int32_t> Bound(std::array<int32_t, 2> differential, std::array<int32_t, 2> integral,
                           std::array<int32_t, 2> others)
{
    return {differential[0], differential[1], integral[0], integral[1], others[0],
            others[1],       others[0],       others[1],   others[0],   others[1]};
}

TEST_F(PmfTest, FlagsFromSensorsAndCommandsChooseTheCheckAndTheMapInputs)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int32_t, bool>> sensors;
        std::vector<uint16_t> commands;
        int32_t differential, integral;
        std::vector<std::string> rows;
        std::vector<int32_t> inputs;
    };
    const std::vector<Case> cases{
        {"both rail 0 sensors: high pressure alone",
         {{kLFuel0, true}, {kHFuel0, true}},
         {0x2006},
         0,
         0,
         {},
         Bound({kDifH0, kDifH1}, {kDifH0, kDifH1}, {kHFuel0, kHFuel1})},
        {"no fuel pressure command: any input is valid, no map has one",
         {{kHFuel0, true}},
         {0x2000, 0x3001},
         kOther,
         kOther,
         {},
         kNoInputs},
        {"command and high pressure, Differential on engine speed",
         {{kHFuel0, true}},
         {0x2000, 0x4001},
         kRpm,
         0,
         {},
         Bound({kRpm, kRpm}, {kDifH0, kDifH1}, {kHFuel0, kHFuel1})},
        {"command and low pressure, Integral on engine speed",
         {{kLFuel0, true}, {kHFuel0, false}},
         {0x2006},
         0,
         kRpm,
         {},
         Bound({kDifL0, kDifL1}, {kRpm, kRpm}, {kLFuel0, kLFuel1})},
        {"low pressure, Differential naming another variable",
         {{kLFuel0, true}},
         {0x2006},
         kOther,
         0,
         {kDifferentialUnknown},
         kNoInputs},
        {"high pressure, both inputs naming another variable",
         {{kHFuel0, true}},
         {0x2006},
         kOther,
         kOther,
         {kDifferentialUnknown, kIntegralUnknown},
         kNoInputs},
        {"no connected pressure sensor", {{kHFuel0, false}}, {0x2006}, kOther, kOther, {}, kNoInputs},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_SENPMF").value = Sensors(c.sensors);
        host.calibset.At("TAB_CMDPMF").value = Commands(c.commands);
        host.calibset.At("TAB_PMF").value = FuelTable(c.differential, c.integral);
        for (const std::string& map : kMaps)
            host.calibset.At(map).horizontalInput = 0x777;
        pmf->Open(index, "TAB_CNFPMF");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Inputs(), c.inputs) << c.what;
        EXPECT_EQ(pmf->Save(index, "TAB_CNFPMF"), c.rows.empty()) << c.what;
        EXPECT_EQ(host.calibset.At("TAB_PMF").errorMark, !c.rows.empty()) << c.what;
        EXPECT_THAT(Boxes(), IsEmpty()) << c.what;
        Forget();
        ++index;
    }
}

TEST_F(PmfTest, ConfigurationTablesOfMixedClassCountAsAbsent)
{
    host.calibset.At("TAB_PMF").value = FuelTable(kOther, 0);
    host.calibset.At("TAB_CMDPMF").flags = static_cast<int32_t>(0x88000000u);
    pmf->Open(9, "TAB_CNFPMF");
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_EQ(Inputs(), kNoInputs);
    EXPECT_TRUE(host.log.Of(ACT_READ_VALUE, "TAB_CMDPMF").empty());

    host.calibset.At("TAB_CMDPMF").flags = kClassChecked;
    host.calibset.At("TAB_SENPMF").flags = static_cast<int32_t>(0x88000000u);
    pmf->Open(10, "TAB_CNFPMF");
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_EQ(Inputs(), kNoInputs);
}

TEST_F(PmfTest, TableOfAnotherLayoutIsAMajorErrorAndOfClassZeroIsNotChecked)
{
    const std::vector<std::pair<std::vector<uint16_t>, std::vector<std::string>>> cases{
        {Sized16({2, 3, 5, 0, 0xFFFF, 0}),
         {"CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
          "Fuel pressure configuration not known by the ECU"}},
        {FuelTable(0, 0, {2, 3, 4}), {"Unknown fuel pressure configuration table structure"}},
    };
    uint32_t index = 10;
    for (const auto& [table, rows] : cases)
    {
        host.calibset.At("TAB_PMF").value = table;
        pmf->Open(index, "TAB_CNFPMF");
        EXPECT_EQ(ReportRows(), rows);
        EXPECT_EQ(Inputs(), kNoInputs);
        EXPECT_FALSE(pmf->Save(index, "TAB_CNFPMF"));
        Forget();
        pmf->Call("DEBSETPMF", index, "ACT");
        EXPECT_THAT(Boxes(),
                    ElementsAre("MACHINE\nTitle MAP_DIF_0\nCALIBSET MAJOR ERROR\nThis Calibset cannot "
                                "be used and cannot be saved:\nConfig table format unknown\nAction "
                                "canceled"));
        ++index;
    }

    host.calibset.At("TAB_PMF").flags = 0;
    Open(20);
    EXPECT_TRUE(host.log.Of(ACT_SET_ERROR_MARK, "TAB_PMF").empty());
    EXPECT_EQ(Inputs(), kNoInputs);
    EXPECT_TRUE(pmf->Save(20, "TAB_CNFPMF"));
    pmf->Call("DEBSETPMF", 20, "ACT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nTitle MAP_DIF_0\nThe data to be tuned has not been received "
                                     "from the machine\n\nThe setting can not be done yet"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(PmfTest, LoadFailsOnAMissingVariableAConfigurationOfAnotherSizeOrAnUnreadableMap)
{
    const std::string major =
        "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
        "saved:\nHomogeneity control of Fuel pressure calibration aborted.\nContact Orvane";
    const std::vector<uint32_t> config =
        std::get<std::vector<uint32_t>>(host.calibset.At("TAB_CNFPMF").value);
    struct Case
    {
        const char* what;
        std::function<void()> spoil, mend;
    };
    const std::vector<Case> cases{
        {"no DIF_PRSLFUEL_1", [&] { host.calibset.At("DIF_PRSLFUEL_1").name = "DIF_GONE"; },
         [&] { host.calibset.At("DIF_GONE").name = "DIF_PRSLFUEL_1"; }},
        {"13 words",
         [&] { host.calibset.At("TAB_CNFPMF").value = Sized32(std::vector<uint32_t>(12, 0x101)); },
         [&] { host.calibset.At("TAB_CNFPMF").value = config; }},
        {"fifth map of rail 1 unreadable",
         [&] { host.faults.Fail(ACT_READ_VALUE, HOST_ERR_DATA, {std::string("MAP_P5_1")}); },
         [&] { host.faults.Clear(); }},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        c.spoil();
        pmf->Open(index, "TAB_CNFPMF");
        ASSERT_FALSE(Boxes().empty()) << c.what;
        EXPECT_EQ(Boxes().back(), major) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("TAB_CNFPMF")) << c.what;
        EXPECT_FALSE(pmf->Save(index, "TAB_CNFPMF")) << c.what;
        c.mend();
        Forget();
        ++index;
    }
    pmf->Open(index, "TAB_CNFPMF");
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(PmfTest, ScaleActionOnAnotherMapEndsWithoutAMessage)
{
    Open();
    host.calibset.actionTargets["ACT"] = "MAP_P3_0";
    pmf->Call("DEBSETPMF", 9, "ACT");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
    EXPECT_TRUE(host.user.dialogs.empty());
    Forget();
    pmf->cancelAfterEndAction = false;
    host.calibset.actionTargets["ACT2"] = "MAP_P3_0";
    pmf->Call("DEBSETPMF", 9, "ACT2");
    pmf->Call("DEBSETPMF", 9, "ACT3");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nThis function can not be executed\nAn other calibration is "
                                     "running on this machine"));
}

TEST_F(PmfTest, DialogOffersThePressureDifferenceThenEngineSpeedAndWritesTheChoice)
{
    struct Case
    {
        const char* what;
        const char* target;
        std::vector<uint16_t> table;
        std::wstring pick;
        std::vector<uint16_t> written;
        int selected;
    };
    const std::vector<Case> cases{
        {"Differential rail 1, engine speed chosen", "MAP_DIF_1", FuelTable(0, kRpm),
         L"Title ENGINE_RPMMES_0", FuelTable(kRpm, kRpm), 0},
        {"Integral rail 0, pressure difference chosen", "MAP_INT_0", FuelTable(kRpm, kRpm),
         L"Title DIF_PRSHFUEL_0", FuelTable(kRpm, 0), 1},
        {"Integral rail 0, another variable counts as engine speed", "MAP_INT_0", FuelTable(0, kOther),
         L"Title DIF_PRSHFUEL_0", FuelTable(0, 0), 1},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_PMF").value = c.table;
        host.calibset.actionTargets["ACT"] = c.target;
        // No command: any input is valid, so the dialog opens.
        host.calibset.At("TAB_CMDPMF").value = Commands({});
        Open(index);
        std::vector<std::wstring> entries;
        int selected = -1;
        std::wstring caption;
        Answer(plat::IDOK,
               [&](plat::Dialog& dialog, plat::DialogDriver& driver)
               {
                   caption = dialog.GetWindowText();
                   auto* combo = dialog.Find<plat::ComboBox>(IDC_MAP_HORIZONTAL);
                   for (int i = 0; i < combo->GetCount(); ++i)
                       entries.push_back(combo->GetLBText(i));
                   selected = combo->GetCurSel();
                   EXPECT_EQ(dialog.Find<plat::ComboBox>(IDC_MAP_VERTICAL)->GetCount(), 0);
                   ASSERT_TRUE(driver.PickComboText(IDC_MAP_HORIZONTAL, c.pick));
               });
        pmf->Call("DEBSETPMF", index, "ACT");
        EXPECT_EQ(caption, L"Title " + plat::AnsiToWide(c.target) + L" MACHINE") << c.what;
        EXPECT_THAT(entries,
                    ElementsAre(L"Title DIF_PRSHFUEL_" + std::wstring(c.target[8] == '1' ? L"1" : L"0"),
                                L"Title ENGINE_RPMMES_0"))
            << c.what;
        EXPECT_EQ(selected, c.selected) << c.what;
        EXPECT_EQ(Words("TAB_PMF"), c.written) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("ACT")) << c.what;
        pmf->Call("RSTSETPMF", index, "ACT");
        ++index;
    }
}

TEST_F(PmfTest, ChoiceIsTransmittedFromIndexEightAndTheUnchangedChoiceWritesNothing)
{
    pmf->transmitAnswer = TransmitAnswer::Manual;
    Open();
    host.calibset.Doc(9).connection = 1;
    Answer(plat::IDOK, [](plat::Dialog&, plat::DialogDriver& driver)
           { ASSERT_TRUE(driver.PickComboText(IDC_MAP_HORIZONTAL, L"Title ENGINE_RPMMES_0")); });
    pmf->Call("DEBSETPMF", 9, "ACT");
    EXPECT_EQ(Words("TAB_PMF"), FuelTable(kRpm, 0));
    EXPECT_EQ(host.Transmissions().size(), 1u);
    EXPECT_TRUE(EndedActions().empty());
    pmf->Call("FEMSETPMF", 9, "TAB_PMF");
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
    EXPECT_EQ(host.calibset.At("MAP_DIF_0").horizontalInput, kRpm);
    pmf->Call("RSTSETPMF", 9, "ACT");

    Forget();
    Answer(plat::IDOK);
    pmf->Call("DEBSETPMF", 9, "ACT");
    EXPECT_TRUE(host.log.Of(ACT_WRITE_VALUE).empty());
    EXPECT_EQ(host.Transmissions().size(), 1u);
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
}

TEST_F(PmfTest, FailedWriteEndsTheActionOnce)
{
    Open();
    host.calibset.Doc(9).connection = 1;
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_DATA, {std::string("TAB_PMF")});
    Answer(plat::IDOK, [](plat::Dialog&, plat::DialogDriver& driver)
           { ASSERT_TRUE(driver.PickComboText(IDC_MAP_HORIZONTAL, L"Title ENGINE_RPMMES_0")); });
    pmf->Call("DEBSETPMF", 9, "ACT");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll data error"));
    EXPECT_THAT(EndedActions(), ElementsAre("ACT"));
    EXPECT_TRUE(host.Transmissions().empty());
}

TEST_F(PmfTest, SensorAndCommandChangesAreCheckedAtOnceOrAtTheCancelOfTheDialog)
{
    host.calibset.At("TAB_PMF").value = FuelTable(kOther, 0);
    host.calibset.At("TAB_CMDPMF").value = Commands({});
    Open();
    EXPECT_THAT(ReportRows(), IsEmpty());
    host.ChangeObject(9, "TAB_CMDPMF", Commands({0x4001}));
    EXPECT_THAT(ReportRows(), ElementsAre(kDifferentialUnknown));

    pmf->cancelAfterEndAction = false;
    size_t rowsDuringDialog = 0;
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver&)
           {
               host.ChangeObject(9, "TAB_SENPMF", Sensors({}));
               rowsDuringDialog = ReportRows().size();
           });
    pmf->Call("DEBSETPMF", 9, "ACT");
    EXPECT_EQ(rowsDuringDialog, 1u);
    EXPECT_THAT(ReportRows(), ElementsAre(kDifferentialUnknown));
    pmf->Call("RSTSETPMF", 9, "ACT");
    // No pressure sensor left: fuel pressure management is not configured.
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_EQ(Inputs(), kNoInputs);
}

} // namespace
} // namespace pmftest
