// The gearbox configuration's load and check as the host sees them: the report's lines, the save
// verdict, the error mark, the scale inputs told to the maps and the rule items' names.

#include "GeaFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace geatest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kLayoutLine = "Gearbox configuration not known by the ECU, gear box is to be configured";
const std::string kPositions = "Error in gear positions measurements, gear box is to be configured";
const std::string kValues = "Error in gear changing configuration values, gear box is to be configured";

// The body with some words changed.
std::vector<uint16_t> With(std::initializer_list<std::pair<size_t, uint16_t>> words)
{
    std::vector<uint16_t> body = GearBody();
    for (const auto& [word, value] : words)
        body[word - 1] = value;
    return body;
}

class GeaCheck : public GeaTest
{
protected:
    int32_t Vertical(size_t map) { return host.calibset.At(kMaps[map]).verticalInput; }
    int32_t Horizontal(size_t map) { return host.calibset.At(kMaps[map]).horizontalInput; }
};

TEST_F(GeaCheck, DescriptorsThatCannotBeUsedFailTheLoadAndTheSave)
{
    struct Case
    {
        const char* what;
        std::function<void(std::vector<uint32_t>&)> change;
    };
    const std::vector<Case> cases{
        {"14 words", [](std::vector<uint32_t>& d) { d.pop_back(); }},
        {"16 words", [](std::vector<uint32_t>& d) { d.push_back(0); }},
        {"no gear", [](std::vector<uint32_t>& d) { d[12] = 0; }},
        {"option bit 2", [](std::vector<uint32_t>& d) { d[13] = 0x0006; }},
        {"no switch type", [](std::vector<uint32_t>& d) { d[13] = 0x0C00; }},
        {"advance map missing with its option", [](std::vector<uint32_t>& d) { d[9] = 0x999; }},
        {"gearbox table missing", [](std::vector<uint32_t>& d) { d[1] = 0x999; }},
        {"gear value missing", [](std::vector<uint32_t>& d) { d[6] = 0x999; }},
        {"rule text names a number", [](std::vector<uint32_t>& d) { d[0] = 0x707; }},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        std::vector<uint32_t> body = DescriptorBody();
        c.change(body);
        SetDescriptor(body);
        gea->Open(index, "CNF_GEA");
        EXPECT_THAT(Boxes(), ElementsAre(kMajor)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("CNF_GEA")) << c.what;
        EXPECT_FALSE(gea->Save(index, "CNF_GEA")) << c.what;
        Forget();
        ++index;
    }
    // A size word that does not state the array's length is a malformed reply, then refused.
    host.calibset.At("CNF_GEA").value = std::vector<uint32_t>{64, 0x701};
    gea->Open(index, "CNF_GEA");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nPelmora internal error", kMajor));
}

TEST_F(GeaCheck, MapsWhoseOptionIsOffMayBeMissing)
{
    std::vector<uint32_t> body = DescriptorBody();
    body[9] = body[10] = body[11] = 0x999;
    body[13] = 0x0802;
    SetDescriptor(body);
    SetTable(With({{14, 0x0802}}));
    gea->Open(9, "CNF_GEA");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_TRUE(gea->Save(9, "CNF_GEA"));
}

TEST_F(GeaCheck, EachFaultFamilyHasItsLine)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> body;
        std::vector<std::string> rows;
    };
    const std::string names = "Error in gear names, gear box is to be configured";
    std::vector<uint16_t> noGear = GearBody();
    noGear.resize(32);
    std::vector<uint16_t> sevenGears = GearBody();
    for (int gear = 0; gear < 3; ++gear)
        sevenGears.insert(sevenGears.end(), {3500, 3600, static_cast<uint16_t>(0x8004 + gear)});
    const std::vector<Case> cases{
        {"limits pass", With({{10, 10000}, {11, 60000}, {12, 60000}, {13, 1000}, {33, 0}, {34, 5000}}), {}},
        {"names at their limits pass", With({{35, 0x7FFF}, {44, 0x8006}}), {}},
        {"no gear", noGear, {"No gear in the gearbox configuration, gear box is to be configured"}},
        {"too many gears",
         sevenGears,
         {"Too many gears in the gearbox configuration, gear box is to be configured"}},
        {"window above 5000", With({{33, 100}, {34, 5001}}), {kPositions}},
        {"reversed window", With({{36, 3000}, {37, 2000}}), {kPositions}},
        {"name below REVERSE", With({{35, 0x7FFE}}), {names}},
        {"name above the last gear", With({{44, 0x8007}}), {names}},
        {"blanking 10001", With({{10, 10001}}), {kValues}},
        {"upshift RPM 60001", With({{12, 60001}}), {kValues}},
        {"throttle 1001", With({{13, 1001}}), {kValues}},
        {"reserved intervention bit",
         With({{14, 0x0102}}),
         {"Type of requested intervention on gear shifting not known, gear box is to be configured"}},
        {"both switch types",
         With({{14, 0x0003}}),
         {"More than one gear shift signal switch configuration, gear box is to be configured"}},
        {"no switch type",
         With({{14, 0x0C00}}),
         {"No gear shift signal switch configuration, gear box is to be configured"}},
        {"threshold outside the switch range", With({{16, 5001}}), {kValues}},
        {"gear and value faults together",
         With({{36, 3000}, {37, 2000}, {10, 10001}}),
         {kPositions, kValues}},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetTable(c.body);
        gea->Open(index, "CNF_GEA");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(gea->Save(index, "CNF_GEA"), c.rows.empty()) << c.what;
        EXPECT_EQ(Marked(), !c.rows.empty()) << c.what;
        gea->Close(index, "CNF_GEA");
        Forget();
        ++index;
    }
}

// The last forward gear's name code is counted past 16 bits: it cannot wrap below NEUTRAL.
TEST_F(GeaCheck, AnyGearCountAcceptsTheForwardGearsNames)
{
    std::vector<uint32_t> descriptor = DescriptorBody();
    descriptor[12] = 0xFFFFFFFF;
    SetDescriptor(descriptor);
    gea->Open(9, "CNF_GEA");
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_TRUE(gea->Save(9, "CNF_GEA"));
}

TEST_F(GeaCheck, TheSwitchMustSuitItsInput)
{
    struct Case
    {
        const char* what;
        uint16_t switchChannel;
        uint16_t switchWord;
        std::vector<std::string> rows;
    };
    const std::string invalid =
        "Invalid gear shift signal switch configuration, gear box is to be configured";
    const std::vector<Case> cases{
        {"analog on a logic input", kLogicChannel, 0x0002, {invalid}},
        {"On-Off on a logic input", kLogicChannel, 0x0001, {}},
        {"On-Off on an analog input", kAnalogChannel, 0x0001, {invalid}},
        {"no switch input",
         0xFFFF,
         0x0002,
         {"Gear shift signal switch does not exist, input measurement is to be configured"}},
        {"calculated switch beyond its range", kCalculatedChannel, 0x0002, {kValues}},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SetInputs(kAnalogChannel, c.switchChannel);
        SetTable(With({{14, c.switchWord}}));
        gea->Open(index, "CNF_GEA");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        gea->Close(index, "CNF_GEA");
        Forget();
        ++index;
    }
}

TEST_F(GeaCheck, ACalculatedGearInputIsCheckedOnItsVariablesRange)
{
    SetInputs(kCalculatedChannel, kAnalogChannel);
    SetTable(With({{33, 0}, {34, 10}, {36, 20}, {37, 30}, {39, 40}, {40, 50}, {42, 60}, {43, 100}}));
    gea->Open(9, "CNF_GEA");
    EXPECT_THAT(ReportRows(), IsEmpty());
    gea->Close(9, "CNF_GEA");
    // A range that cannot be had passes no window.
    host.faults.Fail(ACT_GET_VALUE_RANGE, 2, {"CALC_GEAR"});
    gea->Open(10, "CNF_GEA");
    EXPECT_THAT(ReportRows(), ElementsAre(kPositions));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_FALSE(gea->Save(10, "CNF_GEA"));
}

TEST_F(GeaCheck, ScaleInputsOutsideTheSelectableCategoriesAreRefused)
{
    std::vector<uint16_t> body = With({{21, 0x0036}, {22, 0x0012}, {27, kRpm & 0xFFFF}, {28, kRpm >> 16}});
    SetTable(body);
    gea->Open(9, "CNF_GEA");
    EXPECT_THAT(ReportRows(),
                ElementsAre("Scale input data configuration error on ignition advance modification "
                            "map, map inputs are to be configured"));
    EXPECT_EQ(Vertical(MAP_UPSHIFT_TIME), kRpm);
    EXPECT_EQ(Horizontal(MAP_ADVANCE_MOD), -1);
    EXPECT_EQ(Vertical(MAP_DOWNSHIFT_TIME), kRpm);
    EXPECT_TRUE(Marked());
    EXPECT_FALSE(gea->Save(9, "CNF_GEA"));
}

TEST_F(GeaCheck, TheDownshiftMapsNeedAnAnalogSwitchAndTheThrottleMapAMotorisedThrottle)
{
    host.calibset.At("TAB_CNFCMD").value = Sized16({0x3001, 0x10, 0});
    std::vector<uint16_t> body =
        With({{27, kRpm & 0xFFFF}, {28, kRpm >> 16}, {29, kRpm & 0xFFFF}, {30, kRpm >> 16}});
    SetTable(body);
    gea->Open(9, "CNF_GEA");
    EXPECT_EQ(Vertical(MAP_DOWNSHIFT_TIME), kRpm);
    EXPECT_EQ(Vertical(MAP_THROTTLE_MOD), -1);
    gea->Close(9, "CNF_GEA");
    SetInputs(kAnalogChannel, kLogicChannel);
    body[13] = 0x0C01;
    SetTable(body);
    gea->Open(10, "CNF_GEA");
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_EQ(Vertical(MAP_DOWNSHIFT_TIME), -1);
}

TEST_F(GeaCheck, AnUnusableGearInputLeavesTheConfigurationUnreceived)
{
    host.calibset.At(kTable).errorMark = true;
    SetInputs(0xFFFF, kAnalogChannel);
    gea->Open(9, "CNF_GEA");
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_FALSE(Marked());
    for (size_t map = 0; map < kMaps.size(); ++map)
        EXPECT_EQ(Vertical(map), -1) << map;
    EXPECT_EQ(host.calibset.fncItems.at("FNC_SHIFT").enabled, 0);
    EXPECT_EQ(host.calibset.supItems.at("SUP_SHIFT").enabled, 0);
    EXPECT_FALSE(host.calibset.At("VAL_SHIFT").active);
    // Not received: the map action refuses it.
    host.calibset.actionTargets["ACT_MAP"] = kMaps[0];
    gea->Call("DEBECHGEA", 9, "ACT_MAP");
    EXPECT_THAT(Boxes(),
                ElementsAre("MACHINE\nGearbox configuration has not been received from the machine\n\nThe "
                            "setting can not be done yet"));
}

TEST_F(GeaCheck, RuleItemsFollowTheCheckAndTheSwitchType)
{
    gea->Open(9, "CNF_GEA");
    EXPECT_EQ(host.calibset.fncItems.at("FNC_SHIFT").enabled, 1);
    EXPECT_EQ(host.calibset.supItems.at("SUP_SHIFT").enabled, 1);
    EXPECT_TRUE(host.calibset.At("VAL_SHIFT").active);
    // An analog switch on a logic input is in error; an On-Off switch there is valid but has no
    // use for the names.
    host.ChangeObject(9, "TAB_CNFSEN", InputsTable(kAnalogChannel, kLogicChannel));
    EXPECT_FALSE(ReportRows().empty());
    EXPECT_EQ(host.calibset.fncItems.at("FNC_SHIFT").enabled, 0);
    host.calibset.fncItems.at("FNC_SHIFT").enabled.reset();
    host.ChangeObject(9, kTable, Sized16(With({{14, 0x0C01}})));
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_EQ(host.calibset.fncItems.at("FNC_SHIFT").enabled, 0);
    EXPECT_FALSE(host.calibset.At("VAL_SHIFT").active);
}

TEST_F(GeaCheck, ARejectedRuleTextFailsTheLoad)
{
    host.calibset.At("TXT_GEARULES").value = std::string("CN0 = 1 FNC = FNC_SHIFT CN0 = 2");
    gea->Open(9, "CNF_GEA");
    EXPECT_THAT(Boxes(), ElementsAre(kMajor));
    EXPECT_FALSE(gea->Save(9, "CNF_GEA"));
}

TEST_F(GeaCheck, AnOfflineOldLayoutIsRewrittenAndItsEchoReadWithoutACheck)
{
    std::vector<uint16_t> old{9, 16, 18, 20, 22, 24, 26, 28, 30, 32, 100, 3500, 200, 0x0C02, 1000, 4000};
    for (int pair = 0; pair < 5; ++pair)
        old.insert(old.end(), {0, 0xFFFF});
    old.insert(old.end(), 8, 0x1234);
    old.insert(old.end(), {0, 500, 0x8000, 600, 1400, 0x8001});
    SetTable(old);
    gea->echo = Echo::InsideWrite;
    gea->Open(7, "CNF_GEA");
    std::vector<uint16_t> expected{8,  16,  18,   20,   22,  24,     26,   28,
                                   30, 100, 3500, 3500, 200, 0x0C02, 1000, 4000};
    for (int pair = 0; pair < 8; ++pair)
        expected.insert(expected.end(), {0, 0xFFFF});
    expected.insert(expected.end(), {0, 500, 0x8000, 600, 1400, 0x8001});
    EXPECT_EQ(Table(), Sized16(expected));
    EXPECT_EQ(Writes(), 1u);
    EXPECT_EQ(Checks(), 1u);
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_TRUE(gea->Save(7, "CNF_GEA"));
    // A machine's table keeps its layout and is refused.
    gea->Close(7, "CNF_GEA");
    SetTable(old);
    Forget();
    gea->Open(8, "CNF_GEA");
    EXPECT_EQ(Writes(), 0u);
    EXPECT_THAT(ReportRows(), ElementsAre(kLayoutLine));
    EXPECT_TRUE(Marked());
    EXPECT_FALSE(gea->Save(8, "CNF_GEA"));
}

TEST_F(GeaCheck, AnOfflineCalculatedSwitchWithoutTypeBecomesAnalog)
{
    SetInputs(kAnalogChannel, kCalculatedChannel);
    SetTable(With({{14, 0x0C00}, {15, 0}, {16, 10}}));
    gea->Open(3, "CNF_GEA");
    EXPECT_EQ(Table()[14], 0x0C02);
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_EQ(Checks(), 1u);
}

} // namespace
} // namespace geatest
