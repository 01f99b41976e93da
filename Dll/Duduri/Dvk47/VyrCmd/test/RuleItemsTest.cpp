#include "CmdFixture.h"

#include <gmock/gmock.h>

using namespace vyrcmd::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

constexpr int32_t kRulesId = 0x700;
constexpr int32_t kMeasurement = 0x10001;

// Two items: the first holds for a PWM or ON/OFF output whose measurement is of a class the user
// value allows; the second also needs bank bit 2.
constexpr const char* kRules = "CN0 = 0x1000 CN1 = 0x2000 CN4 = MEAS_A CN5 = MASK_USER\n"
                               "  FNC = F_ON FNC = F_GONE SUP = S_ON DAT = D_SCALAR DAT = D_HIDDEN\n"
                               "CN0 = 0x2000 CNI = 2 SUP = S_BANK";

class RuleItemsTest : public VyrCmdTest
{
protected:
    void SetUp() override
    {
        VyrCmdTest::SetUp();
        auto& set = host.calibset;
        set.userValues["MASK_USER"] = 0x28;
        set.Add(host::Object::Of("MEAS_A", kMeasurement, int32_t{0}));
        set.fncItems["F_ON"].value = 1;
        set.supItems["S_ON"].value = 1;
        set.supItems["S_BANK"].value = 1;
        host::Object& data = set.Add(host::Object::Of("D_SCALAR", 0x710, int32_t{0}));
        data.syncA = data.syncB = 0;
        set.Add(host::Object::Of("D_HIDDEN", 0x711, int32_t{0})).attr12 = 0;
        host::Object& value = set.Add(host::Object::Of("VAL_CMD_0", 0x401, int32_t{0}));
        value.syncA = value.syncB = 0;
        set.Add(host::Object::Of("MAP_CMD_0", 0x400, std::vector<uint16_t>{2})).kind = host::Kind::Map;
    }

    // Output 0 a PWM command; the inputs table lists the measurement with a channel of class 0x8.
    void BuildWithRules(const std::string& rules)
    {
        Build({{.code = 0x2000, .parameter = 100, .firstMap = 0x400, .firstValue = 0x401}});
        auto& set = host.calibset;
        set.Add(host::Object::Of("TXT_RULES", kRulesId, rules));
        std::get<std::vector<uint32_t>>(set.At(kConfigTable).value)[1] = kRulesId;
        std::vector<uint16_t> record(16, 0);
        record[0] = kMeasurement & 0xFFFF;
        record[1] = kMeasurement >> 16;
        record[6] = 0x250;
        host::Object& inputs = set.At(kInputs);
        inputs.value = host::Sized16(record);
        inputs.flags = kFlagsOfClass1;
    }

    std::optional<int32_t> Fnc(const std::string& name) { return host.calibset.fncItems[name].enabled; }
    std::optional<int32_t> Sup(const std::string& name) { return host.calibset.supItems[name].enabled; }

    std::vector<std::string> Sent() const
    {
        std::vector<std::string> names;
        for (const host::Transmission& t : host.Transmissions())
            names.push_back(t.name + " " + std::to_string(t.mode));
        return names;
    }
};

TEST_F(RuleItemsTest, EachItemTellsTheHostWhetherItsNamesApply)
{
    BuildWithRules(kRules);
    cmd->Watch(kBank, "BNKSETCMD");
    Open(5);

    EXPECT_EQ(Fnc("F_ON"), 1);
    EXPECT_EQ(Sup("S_ON"), 1);
    EXPECT_TRUE(host.calibset.At("D_SCALAR").active);
    EXPECT_EQ(Sup("S_BANK"), 0); // the bank value 1 lacks bit 2
    // Names the host does not know are dropped.
    EXPECT_EQ(Count(ACT_ENABLE_FNC_ITEM, "F_GONE"), 0u);
    EXPECT_EQ(Count(ACT_SET_ACTIVE_FLAG, "D_HIDDEN"), 0u);

    host.ChangeObject(5, kBank, int32_t{3});
    EXPECT_EQ(Sup("S_BANK"), 1);
    EXPECT_THAT(Sent(), IsEmpty()); // below index 8 nothing goes to the machine
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(RuleItemsTest, MeasurementOfAnotherClassFailsTheItem)
{
    host.calibset.userValues["MASK_USER"] = 0x4;
    BuildWithRules(kRules);
    Open(5);

    EXPECT_EQ(Fnc("F_ON"), 0);
    EXPECT_EQ(Sup("S_ON"), 0);
    EXPECT_FALSE(host.calibset.At("D_SCALAR").active);
}

TEST_F(RuleItemsTest, ConnectionSendsTheDataItemsThatApplyAndTheCommandValues)
{
    BuildWithRules(kRules);
    Open(8);
    host.log.Clear();
    cmd->Call("CONSETCMD", 8);

    EXPECT_THAT(Sent(), ElementsAre("D_SCALAR 3", "VAL_CMD_0 3"));
}

TEST_F(RuleItemsTest, SendWaitsUntilEveryOutputIsReceived)
{
    BuildWithRules(kRules);
    host::Object& table = host.calibset.At(TableName(0));
    table.flags = 0; // no class yet: the output counts as not received
    cmd->Watch(TableName(0), "VALSETCMD");
    Open(8);
    cmd->Call("CONSETCMD", 8);

    EXPECT_EQ(host.log.Count(ACT_ENABLE_FNC_ITEM), 0u);
    EXPECT_THAT(Sent(), IsEmpty());

    table.flags = kFlagsOfClass1;
    host.ChangeObject(8, TableName(0), Record(0x2000, 0, 100));
    EXPECT_EQ(Fnc("F_ON"), 1);
    EXPECT_THAT(Sent(), ElementsAre("D_SCALAR 3", "VAL_CMD_0 3"));
}

TEST_F(RuleItemsTest, MalformedRuleTextFailsTheOpen)
{
    BuildWithRules("CN0 = 0x2000 FNC F_ON");
    Open(8);

    EXPECT_THAT(Messages(), ElementsAre(::testing::StartsWith(L"MACHINE\nCALIBSET MAJOR ERROR\n")));
    EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), 1u);
    EXPECT_EQ(host.log.Count(ACT_ENABLE_SUP_ITEM), 0u);
}

TEST_F(RuleItemsTest, RuleTextAnsweredAsAnIntegerFailsTheOpen)
{
    // Four zero bytes would read as an empty text: the reply must be a text, not an integer.
    BuildWithRules("");
    host.faults.Malform(ACT_READ_VALUE, host::Malformation::NotInteger, {.name = "TXT_RULES"});
    Open(8);

    EXPECT_THAT(Messages(), ElementsAre(::testing::StartsWith(L"MACHINE\nCALIBSET MAJOR ERROR\n")));
    EXPECT_EQ(Count(ACT_END_ACTION, kConfigTable), 1u);
}

} // namespace
