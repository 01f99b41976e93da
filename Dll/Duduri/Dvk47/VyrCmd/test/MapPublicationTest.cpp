#include "CmdFixture.h"

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

constexpr int32_t kFirstMap = 0x400, kFirstValue = 0x401, kSecondMap = 0x402, kSecondValue = 0x403;
constexpr int32_t kInput = 0x600;
// The codes of an output without twin, the fuel pressure command mirrored into MAP_PHASE_MPC included.
constexpr std::array<uint32_t, 8> kMirrorCodes{0x7, 0, 0x01FFE3FF, 0, 0x3, 0, 0x3, 0};

class MapPublicationTest : public VyrCmdTest
{
protected:
    void SetUp() override
    {
        VyrCmdTest::SetUp();
        AddMap("MAP_CMD_0", kFirstMap);
        host.calibset.Add(host::Object::Of("VAL_CMD_0", kFirstValue, int32_t{0}));
        AddMap("MAP_CMD2_0", kSecondMap);
        host.calibset.Add(host::Object::Of("VAL_CMD2_0", kSecondValue, int32_t{0}));
        host.calibset.Add(host::Object::Of("VAR_INPUT", kInput, int32_t{0}));
    }

    host::Object& AddMap(const std::string& name, int32_t id, std::vector<uint16_t> value = {2})
    {
        host::Object& map = host.calibset.Add(host::Object::Of(name, id, std::move(value)));
        map.kind = host::Kind::Map;
        return map;
    }

    static OutputSpec WithMaps(OutputSpec spec)
    {
        spec.firstMap = kFirstMap;
        spec.firstValue = kFirstValue;
        spec.secondMap = kSecondMap;
        spec.secondValue = kSecondValue;
        return spec;
    }

    // Sets record words low and low + 1 of output 0 to an input identifier.
    void SetInput(size_t low, int32_t id)
    {
        auto& record = std::get<std::vector<uint16_t>>(host.calibset.At(TableName(0)).value);
        record[low] = static_cast<uint16_t>(id & 0xFFFF);
        record[low + 1] = static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    }

    host::Object& At(const std::string& name) { return host.calibset.At(name); }
};

TEST_F(MapPublicationTest, UsedMapIsActivatedWithTheRecordsScaleInputs)
{
    Build({WithMaps({.code = 0x2000, .parameter = 100})});
    SetInput(10, kInput);
    Open();

    EXPECT_TRUE(At("MAP_CMD_0").active);
    EXPECT_TRUE(At("VAL_CMD_0").active);
    EXPECT_EQ(At("MAP_CMD_0").verticalInput, -1); // word 8 is 0: no input
    EXPECT_EQ(At("MAP_CMD_0").horizontalInput, kInput);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "VAL_CMD_0"), 1u);
    // The code uses no second map.
    EXPECT_FALSE(At("MAP_CMD2_0").active);
    EXPECT_EQ(At("MAP_CMD2_0").verticalInput, -1);
    EXPECT_EQ(Count(ACT_SET_ACTIVE_FLAG, "VAL_CMD2_0"), 1u);
}

TEST_F(MapPublicationTest, OutputInErrorHasItsMapsDeactivatedAndUnscaled)
{
    Build({WithMaps({.code = 0x2000, .parameter = 5})});
    At("MAP_CMD_0").active = true;
    At("MAP_CMD_0").verticalInput = kInput;
    Open();

    EXPECT_FALSE(At("MAP_CMD_0").active);
    EXPECT_FALSE(At("VAL_CMD_0").active);
    EXPECT_EQ(At("MAP_CMD_0").verticalInput, -1);
    EXPECT_EQ(At("MAP_CMD2_0").horizontalInput, -1);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "VAL_CMD_0"), 0u);
}

TEST_F(MapPublicationTest, MotorPidMapsTakeTheDefaultInputOfTheMotorsKind)
{
    AddMap("MAP_ELMOT_CONS_0", 0x700);
    AddMap("MAP_ELMOT_DERI_0", 0x701);
    AddMap("MAP_ELMOT_INTC_0", 0x702);
    host.calibset.Add(host::Object::Of("DIF_ELMOT_0", 0x710, int32_t{0}));
    host.calibset.Add(host::Object::Of("POS_ELMOT_0", 0x711, int32_t{0}));
    Build({{.code = 0x280A, .mode = 0x8000, .parameter = 100, .allowed = kTwinCodes, .twin = 1},
           {.allowed = kTwinCodes, .twin = 0}});
    SetInput(8, kInput);
    SetInput(14, kInput);
    Open();
    EXPECT_EQ(At("MAP_ELMOT_CONS_0").verticalInput, kInput);
    EXPECT_EQ(At("MAP_ELMOT_DERI_0").horizontalInput, 0x710);
    EXPECT_EQ(At("MAP_ELMOT_INTC_0").horizontalInput, kInput);

    // With the asynchronous negative output configured the default is the motor's position.
    cmd->Watch(TableName(1), "VALSETCMD");
    host.ChangeObject(8, TableName(1), Record(0x280E, 0x8000, 100));
    EXPECT_EQ(At("MAP_ELMOT_DERI_0").horizontalInput, 0x711);
}

TEST_F(MapPublicationTest, MirrorLinkFollowsTheCurrentCode)
{
    AddMap("MAP_PHASE_MPC", 0x800);
    const std::vector<uint16_t> map{32, 3, 1, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1, 10, 20, 30};
    At("MAP_CMD2_0").value = map;
    Build({WithMaps({.code = 0x4001, .parameter = 4, .allowed = kMirrorCodes})});
    cmd->Watch(TableName(0), "VALSETCMD");
    cmd->Watch("MAP_CMD2_0", "VALMPCCMD");
    cmd->Watch("MAP_PHASE_MPC", "VALMPCCMD");
    Open();
    EXPECT_EQ(Words16("MAP_PHASE_MPC"), map);
    std::vector<uint16_t> edited = map;
    edited[13] = 11;
    host.ChangeObject(8, "MAP_CMD2_0", edited);
    EXPECT_EQ(Words16("MAP_PHASE_MPC"), edited);

    // Once the output takes another code its second map is its own again.
    host.ChangeObject(8, TableName(0), Record(0x4000, 0, 4));
    host.log.Clear();
    const std::vector<uint16_t> mirrored = edited;
    edited[13] = 99;
    host.ChangeObject(8, "MAP_CMD2_0", edited);
    EXPECT_EQ(Words16("MAP_PHASE_MPC"), mirrored);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, "MAP_PHASE_MPC"), 0u);
}

TEST_F(MapPublicationTest, ExistingCamshaftAndMotorItemsAreRefreshed)
{
    host.calibset.Add(host::Object::Of("RCO_CAMSHAFT_0", 0x900, int32_t{0}));
    AddMap("MAP_CAMSHAFT_DERI_0", 0x901);
    host.calibset.Add(host::Object::Of("DERI_ELMOT_1", 0x902, int32_t{0}));
    Build({{}});
    Open();

    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "RCO_CAMSHAFT_0"), 1u);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "RCO_CAMSHAFT_0"), 1u);
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "MAP_CAMSHAFT_DERI_0"), 1u);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "MAP_CAMSHAFT_DERI_0"), 0u);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "DERI_ELMOT_1"), 1u);
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "RCO_CAMSHAFT_1"), 0u);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(MapPublicationTest, ScalarValueIsRefreshedEvenWhenItsItemRefreshFails)
{
    host.calibset.Add(host::Object::Of("RCO_ELMOT_0", 0x900, int32_t{0}));
    host.faults.Fail(ACT_REFRESH_ITEM, host::HOST_ERR_DATA, {.name = "RCO_ELMOT_0"});
    Build({{}});
    Open();

    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "RCO_ELMOT_0"), 1u);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "RCO_ELMOT_0"), 1u);
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nDll data error"));
}

} // namespace
