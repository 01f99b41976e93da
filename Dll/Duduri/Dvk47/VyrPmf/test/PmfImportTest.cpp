// The import guard as the host drives it: between IMASETPMF and EMASETPMF the rail 0
// Differential and Integral maps and their inputs may change; at the end they are kept with a
// warning while fuel pressure management is validated (a fuel pressure command exists), else put
// back and the user told.

#include "PmfFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace pmftest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<uint16_t> kImportedMap = Sized16({1, 1, 0, 0, 0, 0, 0, 0, 10, 20, 9});

std::string Box(const std::string& text)
{
    return "MACHINE\n\n" + text;
}

const std::string kDifferentialMapKept = Box(
    "DANGEROUS OPERATION:\nThe\n- Differential map\nof the fuel pressure PID has been modified by the data "
    "importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new "
    "values of this maps.");
const std::string kIntegralMapKept = Box(
    "DANGEROUS OPERATION:\nThe\n- Integral map\nof the fuel pressure PID has been modified by the data "
    "importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new "
    "values of this maps.");
const std::string kDifferentialMapRefused = Box(
    "DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Differential map\nof the fuel "
    "pressure PID.\nThe modification of this map has been refused because the fuel pressure management is "
    "not validated.");
const std::string kIntegralMapRefused = Box(
    "DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Integral map\nof the fuel "
    "pressure PID.\nThe modification of this map has been refused because the fuel pressure management is "
    "not validated.");
const std::string kBothMapsRefused = Box(
    "DANGEROUS OPERATION:\nThe data importation has tried to modify these maps of the fuel pressure PID:\n- "
    "Differential\n- Integral\nThe modification of these maps has been refused because the fuel pressure "
    "management is not validated.");
const std::string kIntegralInputKept = Box(
    "DANGEROUS OPERATION:\nThe horizontal scale input variable of the\nIntegral map\nof the fuel pressure "
    "PID has been modified by the data importation.\nVERIFY that the values of this map are compatible with "
    "this new input variable.");
const std::string kBothInputsKept = Box(
    "DANGEROUS OPERATION:\nThe horizontal scale input variables of these maps of the fuel pressure PID have "
    "been modified by the data importation:\n- Differential\n- Integral\nVERIFY that the values of these "
    "maps are compatible with these new input variables.");
const std::string kDifferentialInputRefused = Box(
    "DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variable of "
    "the\n- Differential map\nof the fuel pressure PID.\nThis new input variable has been refused because "
    "the fuel pressure management is not validated.");

class PmfImportTest : public PmfTest
{
protected:
    // Opens over a table with these inputs, validated or not.
    void OpenWith(bool validated, int32_t differential, int32_t integral)
    {
        host.calibset.At("TAB_CMDPMF").value = validated ? Commands({0x2006}) : Commands({});
        host.calibset.At("TAB_PMF").value = FuelTable(differential, integral);
        Open();
    }
};

TEST_F(PmfImportTest, EndOfImportKeepsWarnsOrPutsBack)
{
    struct Case
    {
        const char* what;
        bool validated;
        std::pair<int32_t, int32_t> before;
        std::optional<std::pair<int32_t, int32_t>> imported;
        std::vector<std::string> maps;
        std::vector<std::string> boxes;
        std::vector<std::string> writes;
        std::pair<int32_t, int32_t> after;
        // Which of the Differential and Integral maps end with the imported values.
        std::pair<bool, bool> mapsImported;
    };
    const std::vector<Case> cases{
        {"Differential map on the pressure difference",
         false,
         {0, 0},
         {},
         {"MAP_DIF_0"},
         {},
         {},
         {0, 0},
         {true, false}},
        {"Integral map on engine speed, not validated",
         false,
         {0, kRpm},
         {},
         {"MAP_INT_0"},
         {kIntegralMapRefused},
         {"MAP_INT_0"},
         {0, kRpm},
         {false, false}},
        {"Integral map on engine speed, validated",
         true,
         {0, kRpm},
         {},
         {"MAP_INT_0"},
         {kIntegralMapKept},
         {},
         {0, kRpm},
         {false, true}},
        {"both maps on engine speed, not validated",
         false,
         {kRpm, kRpm},
         {},
         {"MAP_DIF_0", "MAP_INT_0"},
         {kBothMapsRefused},
         {"MAP_DIF_0", "MAP_INT_0"},
         {kRpm, kRpm},
         {false, false}},
        {"map imported with its own values",
         false,
         {kRpm, kRpm},
         {},
         {"MAP_DIF_0=same"},
         {},
         {},
         {kRpm, kRpm},
         {false, false}},
        {"rail 1 maps change nothing",
         false,
         {kRpm, kRpm},
         {},
         {"MAP_DIF_1", "MAP_INT_1"},
         {},
         {},
         {kRpm, kRpm},
         {false, false}},
        {"Differential input alone, not validated",
         false,
         {0, 0},
         std::pair{kRpm, 0},
         {},
         {kDifferentialInputRefused},
         {"TAB_PMF"},
         {0, 0},
         {false, false}},
        {"both inputs, validated",
         true,
         {0, 0},
         std::pair{kRpm, kRpm},
         {},
         {kBothInputsKept},
         {},
         {kRpm, kRpm},
         {false, false}},
        {"Differential input and map, validated: a pair imported whole",
         true,
         {0, 0},
         std::pair{kRpm, 0},
         {"MAP_DIF_0"},
         {},
         {},
         {kRpm, 0},
         {true, false}},
        {"Differential input and map, not validated, engine speed put back: the map too",
         false,
         {kRpm, 0},
         std::pair{0, 0},
         {"MAP_DIF_0"},
         {kDifferentialInputRefused, kDifferentialMapRefused},
         {"TAB_PMF", "MAP_DIF_0"},
         {kRpm, 0},
         {false, false}},
        {"Differential input and map, not validated, pressure difference put back: the map stays",
         false,
         {0, 0},
         std::pair{kRpm, 0},
         {"MAP_DIF_0"},
         {kDifferentialInputRefused},
         {"TAB_PMF"},
         {0, 0},
         {true, false}},
        {"Integral input and Differential map on engine speed, validated",
         true,
         {kRpm, 0},
         std::pair{kRpm, kRpm},
         {"MAP_DIF_0"},
         {kIntegralInputKept, kDifferentialMapKept},
         {},
         {kRpm, kRpm},
         {true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const std::string& map : kMaps)
            host.calibset.At(map).value = kMapWords;
        OpenWith(c.validated, c.before.first, c.before.second);
        pmf->Call("IMASETPMF", 9);
        if (c.imported)
            host.ChangeObject(9, "TAB_PMF", FuelTable(c.imported->first, c.imported->second));
        for (const std::string& map : c.maps)
            if (map == "MAP_DIF_0=same")
                host.ChangeObject(9, "MAP_DIF_0", kMapWords);
            else
                host.ChangeObject(9, map, kImportedMap);
        pmf->Call("EMASETPMF", 9);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_EQ(Words("TAB_PMF"), FuelTable(c.after.first, c.after.second));
        EXPECT_EQ(Words("MAP_DIF_0"), c.mapsImported.first ? kImportedMap : kMapWords);
        EXPECT_EQ(Words("MAP_INT_0"), c.mapsImported.second ? kImportedMap : kMapWords);
        pmf->Close(9, "TAB_CNFPMF");
    }
}

TEST_F(PmfImportTest, MapAcceptedOnThePressureDifferenceBecomesTheSavedCopy)
{
    OpenWith(false, 0, 0);
    pmf->Call("IMASETPMF", 9);
    host.ChangeObject(9, "MAP_DIF_0", kImportedMap);
    pmf->Call("EMASETPMF", 9);
    host.ChangeObject(9, "TAB_PMF", FuelTable(kRpm, 0));
    // The same values again on engine speed: nothing changed, nothing to refuse.
    pmf->Call("IMASETPMF", 9);
    host.ChangeObject(9, "MAP_DIF_0", kImportedMap);
    pmf->Call("EMASETPMF", 9);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(Words("MAP_DIF_0"), kImportedMap);
}

TEST_F(PmfImportTest, MapChangedOutsideAnImportBecomesTheSavedCopy)
{
    OpenWith(false, kRpm, 0);
    host.ChangeObject(9, "MAP_DIF_0", kImportedMap);
    const std::vector<uint16_t> later = Sized16({1, 1, 0, 0, 0, 0, 0, 0, 10, 20, 1});
    pmf->Call("IMASETPMF", 9);
    host.ChangeObject(9, "MAP_DIF_0", later);
    pmf->Call("EMASETPMF", 9);
    EXPECT_THAT(Boxes(), ElementsAre(kDifferentialMapRefused));
    EXPECT_EQ(Words("MAP_DIF_0"), kImportedMap);
}

TEST_F(PmfImportTest, UnreadableMapIsNeverTheSavedCopyAndALaterUndoWritesTheOldOne)
{
    OpenWith(false, 0, 0);
    pmf->Call("IMASETPMF", 9);
    host.ChangeObject(9, "MAP_INT_0", kImportedMap);
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_DATA, {std::string("MAP_INT_0"), true});
    pmf->Call("EMASETPMF", 9);
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll data error"));
    EXPECT_THAT(Writes(), IsEmpty());

    host.ChangeObject(9, "TAB_PMF", FuelTable(0, kRpm));
    Forget();
    pmf->Call("IMASETPMF", 9);
    host.ChangeObject(9, "MAP_INT_0", kImportedMap);
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_DATA, {std::string("MAP_INT_0"), true});
    pmf->Call("EMASETPMF", 9);
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll data error", kIntegralMapRefused));
    EXPECT_EQ(Words("MAP_INT_0"), kMapWords);
}

TEST_F(PmfImportTest, EndWithoutBeginOrBeforeALoadDoesNothing)
{
    OpenWith(false, kRpm, kRpm);
    host.calibset.At("MAP_DIF_0").value = kImportedMap;
    pmf->Call("EMASETPMF", 9);
    pmf->Call("IMASETPMF", 9);
    pmf->Call("EMASETPMF", 9);
    pmf->Call("EMASETPMF", 9);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_TRUE(host.log.Of(ACT_READ_VALUE).empty());

    pmf->Close(9, "TAB_CNFPMF");
    pmf->Call("IMASETPMF", 9);
    pmf->Call("MAPSETPMF", 9, "MAP_DIF_0");
    pmf->Call("EMASETPMF", 9);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_TRUE(host.log.Of(ACT_WRITE_VALUE).empty());
}

} // namespace
} // namespace pmftest
