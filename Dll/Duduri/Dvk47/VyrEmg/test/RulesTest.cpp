// What the host learns of the engine configuration: availability rules, the configuration
// mask, the scale rules and the rail map inputs.
#include "EmgFixture.h"

#include "Framework/Tables/MeasurementInputTable.h"

#include <gmock/gmock.h>

namespace emgtest
{
namespace
{

using ::testing::ElementsAre;

class EmgRules : public EmgTest
{
protected:
    void Rules(const std::string& text) { host.calibset.Add(Object::Of(kRules, ID_RULES, text)); }

    void Data(const std::string& name, int32_t id) { host.calibset.Add(Object::Of(name, id, 0)); }

    // The measurement list: one record per (identifier, type code).
    void Measurements(const std::vector<std::pair<uint32_t, uint16_t>>& inputs)
    {
        std::vector<MeasurementInput> records;
        for (auto [id, type] : inputs)
        {
            MeasurementInput m;
            m.measurementId = id;
            m.channel = type;
            records.push_back(m);
        }
        host.calibset.At(kMeasurements).value = MeasurementInputWords(records);
    }

    bool Active(const std::string& name) { return host.calibset.At(name).active; }
    int32_t Mask() { return std::get<int32_t>(host.calibset.At(kMask).value); }
};

TEST_F(EmgRules, ADirectInjectionItemAppliesForAnyCylinderCount)
{
    Rules("CN0 = 0x124 DAT = VAL_DIRECT");
    Data("VAL_DIRECT", 0x20001);
    Table(0)[ENG_INJECTION] = 0x4;
    emg->Open(0, kRoot);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(Active("VAL_DIRECT"));
    EXPECT_EQ(Mask(), 0x4);
    host.ChangeObject(0, kTables[0], Engine()); // sequential
    EXPECT_FALSE(Active("VAL_DIRECT"));
}

TEST_F(EmgRules, TwelveCylindersOnTwoBanksGiveTheirMaskBits)
{
    Rules("CN0 = 0x2 CN1 = 0x100 DAT = VAL_TWELVE CN0 = 0x2 CN1 = 0x8000 DAT = VAL_BANKS "
          "CN0 = 0x2 CN1 = 0x80 FNC = FNC_TEN SUP = SUP_TEN");
    Data("VAL_TWELVE", 0x20001);
    Data("VAL_BANKS", 0x20002);
    host.calibset.fncItems["FNC_TEN"].value = 1;
    host.calibset.supItems["SUP_TEN"].value = 1;
    std::vector<uint16_t> engine = Engine();
    engine[ENG_CYLINDERS] = 12;
    engine[ENG_TWO_BANKS] = 0xAAA;
    for (size_t i = 0; i < 12; ++i)
        engine[ENG_FIRST_ANGLE + i] = static_cast<uint16_t>(i * 0x1555);
    Table(0) = engine;
    emg->Open(0, kRoot); // offline: the tooth tables follow the 12 cylinders
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(Active("VAL_TWELVE"));
    EXPECT_TRUE(Active("VAL_BANKS"));
    EXPECT_EQ(host.calibset.fncItems["FNC_TEN"].enabled, 0);
    EXPECT_EQ(host.calibset.supItems["SUP_TEN"].enabled, 0);
    EXPECT_EQ(Mask(), 0x1);
}

TEST_F(EmgRules, AFuelPressureItemNeedsBothInputsOfAPairWithAPressureClass)
{
    Rules("CN0 = 0x2 CN6 = 0x2 DAT = VAL_FUEL");
    Data("VAL_FUEL", 0x20001);
    Data("PRS_HFUEL_0", 0x30001);
    Data("PRS_HFUEL_1", 0x30002);
    struct Case
    {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> inputs;
        bool applies;
    };
    const Case cases[] = {
        {"both pressure channels", {{0x30001, 0x101}, {0x30002, 0x201}}, true},
        {"one not connected", {{0x30001, 0x101}, {0x30002, 0xFFFF}}, false},
        {"one plain code", {{0x30001, 0x101}, {0x30002, 0x50}}, false},
        {"neither listed", {{0x30009, 0x101}}, true},
    };
    uint32_t index = 0;
    for (const Case& c : cases)
    {
        Measurements(c.inputs);
        emg->Open(index, kRoot);
        EXPECT_EQ(Active("VAL_FUEL"), c.applies) << c.what;
        EXPECT_EQ(Mask() & 0x2, c.applies ? 0x2 : 0) << c.what;
        ++index;
    }
}

TEST_F(EmgRules, TheMeasurementListsChangeAppliesTheRulesAgainAndSendsTheFuelItems)
{
    Rules("CN0 = 0x2 CN6 = 0x2 DAT = VAL_FUEL");
    Data("VAL_FUEL", 0x20001);
    host.calibset.At("VAL_FUEL").syncA = 0;
    host.calibset.At("VAL_FUEL").syncB = 0;
    Data("PRS_HFUEL_0", 0x30001);
    Data("PRS_HFUEL_1", 0x30002);
    Measurements({{0x30001, 0x101}, {0x30002, 0xFFFF}});
    emg->Open(8, kRoot);
    EXPECT_FALSE(Active("VAL_FUEL"));
    host.ChangeObject(8, kMeasurements,
                      MeasurementInputWords({MeasurementInput{0x30001, NO_VARIABLE, NO_VARIABLE, 0x101},
                                             MeasurementInput{0x30002, NO_VARIABLE, NO_VARIABLE, 0x101}}));
    EXPECT_TRUE(Active("VAL_FUEL"));
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, "VAL_FUEL");
}

TEST_F(EmgRules, AScaleRuleFallsBackToItsSecondInputThenToNone)
{
    host.calibset.Add(Object::Of(kScaleRules, ID_SCALE_RULES,
                                 std::string("CN0 = 0x30001 CN1 = 0x4 CN4 = 0x30010 CN2 = 0x30002 CN3 = 0x4 "
                                             "CN6 = 0x30020 DAT = MAP_INJ")));
    host.calibset.Add(Object::Of("MAP_INJ", 0x40001, 0)).kind = Kind::Map;
    Data("MES_A", 0x30001);
    Data("MES_B", 0x30002);
    Data("VAL_SCALE_A", 0x30010);
    Data("VAL_SCALE_B", 0x30020);
    Measurements({{0x30001, 0x101}, {0x30002, 0x101}});
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TRANSFER, {"VAL_SCALE_A"});
    emg->Open(0, kRoot);
    EXPECT_EQ(host.calibset.At("MAP_INJ").horizontalInput, 0x30020);
    EXPECT_EQ(Boxes().size(), 1u); // the failed read of the first scale variable
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TRANSFER, {"VAL_SCALE_B"});
    emg->Open(1, kRoot);
    EXPECT_EQ(host.calibset.At("MAP_INJ").horizontalInput, -1);
}

TEST_F(EmgRules, AnActiveRailMapTakesItsInputsFromTheEngineTable)
{
    host.calibset.Add(Object::Of(kRailMaps, ID_RAIL_MAPS, Sized32({0x40002, 0x40003})));
    host.calibset.Add(Object::Of("MAP_RAIL2", 0x40002, 0)).kind = Kind::Map;
    host.calibset.Add(Object::Of("MAP_RAIL1", 0x40003, 0)).kind = Kind::Map;
    host.calibset.At("MAP_RAIL2").active = true;
    Data("VAL_V", 0x30005);
    Table(0)[26] = 0x0005, Table(0)[27] = 0x0003;
    emg->Open(0, kRoot);
    EXPECT_EQ(host.calibset.At("MAP_RAIL2").verticalInput, 0x30005);
    EXPECT_EQ(host.calibset.At("MAP_RAIL2").horizontalInput, -1);
    EXPECT_TRUE(host.log.Of(ACT_SET_MAP_VERTICAL_INPUT, "MAP_RAIL1").empty());
}

} // namespace
} // namespace emgtest
