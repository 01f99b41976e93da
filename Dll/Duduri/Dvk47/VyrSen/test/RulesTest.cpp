#include "SenFixture.h"

#include <gmock/gmock.h>

using namespace vyrsen::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

constexpr uint32_t kRuleText1 = 0x700, kRuleText2 = 0x701;
constexpr int32_t LIST_AAN = 0x100 << 9, LIST_ASP = 0x100 << 11;

// Measurement 0 on a pin, measurement 1 not connected.
class RulesTest : public VyrSenTest
{
protected:
    void SetUp() override
    {
        VyrSenTest::SetUp();
        for (const char* item : {"F_A", "F_AB", "F_OR", "F_NONE", "F_N8"})
            host.calibset.fncItems[item].value = 1;
        for (const char* item : {"S_B", "S_BANK"})
            host.calibset.supItems[item].value = 1;
        for (auto [name, id] : {std::pair{"D_A", 0x710}, {"D_B", 0x711}, {"D_BANK", 0x712}})
        {
            host::Object& data = Add(name, static_cast<uint32_t>(id), int32_t{0});
            data.syncA = data.syncB = 0;
        }
        Add("D_HIDDEN", 0x713, int32_t{0}).attr12 = 0;
        Add("V_ZERO", 0x714, int32_t{0});
    }

    void BuildWithRules(const std::string& rules1, const std::string& rules2 = {})
    {
        Build({{.channel = PIN1}, {.channel = NOT_CONNECTED}});
        Add("TXT_RULES1", kRuleText1, rules1);
        if (!rules2.empty())
            Add("TXT_RULES2", kRuleText2, rules2);
        auto& config = std::get<std::vector<uint32_t>>(host.calibset.At(kConfig).value);
        config[1] = kRuleText1;
        config[2] = rules2.empty() ? 0 : kRuleText2;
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
    void ChangeBank(int32_t value)
    {
        host::Object& bank = host.calibset.At(kBank);
        bank.value = value;
        bank.changed = true;
        Call("BNKSETSEN", kBank);
    }
};

// A condition on measurement 0 (connected) and on measurement 1 (not connected).
constexpr const char* kOn0 = "CN0 = 0x10200 CN1 = 0x71FC";

TEST_F(RulesTest, ClausesAfterNamesOpenTheNextRule)
{
    BuildWithRules(std::string(kOn0) +
                   " FNC = F_A DAT = D_A DAT = D_B DAT = D_HIDDEN CN0 = 0x10201 CN1 = 0x71FC SUP = S_B");
    Open();

    EXPECT_EQ(Fnc("F_A"), 1);
    EXPECT_TRUE(host.calibset.At("D_A").active);
    EXPECT_TRUE(host.calibset.At("D_B").active);
    EXPECT_EQ(Sup("S_B"), 0);
    EXPECT_EQ(Count(ACT_SET_ACTIVE_FLAG, "D_HIDDEN"), 0u); // dropped: the host does not use it
    EXPECT_THAT(Messages(), IsEmpty());

    host.log.Clear();
    Call("CONSETSEN", "");
    EXPECT_THAT(Sent(), ElementsAre("D_A 3", "D_B 3"));
}

TEST_F(RulesTest, ConditionsCombineAsPairsOfAlternatives)
{
    BuildWithRules("CN0 = 0x10200 CN1 = 0x71FC CN2 = 0x10201 CN3 = 0x71FC FNC = F_AB "
                   "CN0 = 0x10201 CN1 = 0x71FC CN4 = 0x10200 CN5 = 0x71FC FNC = F_OR "
                   "CN0 = 0x10200 CN1 = 0x8000 FNC = F_A "
                   "CN8 = 0x714 FNC = F_N8");
    Open();

    EXPECT_EQ(Fnc("F_AB"), 0); // A and B: B fails
    EXPECT_EQ(Fnc("F_OR"), 1); // A or C: only C holds
    EXPECT_EQ(Fnc("F_A"), 0);  // the mask misses the channel's kind
    EXPECT_EQ(Fnc("F_N8"), 0); // the variable reads 0
}

TEST_F(RulesTest, BankBitsMustAllBeSet)
{
    BuildWithRules("CN9 = 3 SUP = S_BANK DAT = D_BANK CN0 = 0x10200 CN1 = 0x71FC DAT = D_A");
    Open();
    EXPECT_EQ(Sup("S_BANK"), 0); // the bank value 1

    for (auto [bank, holds] : {std::pair{3, 1}, {6, 0}, {7, 1}, {1, 0}})
    {
        host.log.Clear();
        ChangeBank(bank);
        EXPECT_EQ(Sup("S_BANK"), holds) << bank;
        // Only the rules on the bank value send their data.
        EXPECT_EQ(Count(ACT_TRANSMIT, "D_BANK"), size_t(holds)) << bank;
        EXPECT_EQ(Count(ACT_TRANSMIT, "D_A"), 0u) << bank;
    }
}

class RuleTextRefusal : public RulesTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RuleTextRefusal, FailsTheOpen)
{
    BuildWithRules(GetParam());
    Open();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(L"CALIBSET MAJOR ERROR"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Sen, RuleTextRefusal,
                         ::testing::Values("DAT = D_A CN0 = 1", "CN0 = 0x10200 FOO = 1", "CN0 = 0x10200"));

TEST_F(RulesTest, NothingIsAppliedOrSentBeforeTheCheckIsValid)
{
    BuildWithRules(std::string(kOn0) + " FNC = F_A DAT = D_A");
    const std::vector<uint16_t> good = Words16(kInputs);
    host.calibset.At(kInputs).value = host::Sized16({1, 2, 3});
    Open();
    Call("CONSETSEN", "");
    EXPECT_EQ(Count(ACT_ENABLE_FNC_ITEM, "F_A"), 0u);
    EXPECT_THAT(Sent(), IsEmpty());

    // The connection's send waits for the next check that ends valid.
    host::Object& inputs = host.calibset.At(kInputs);
    inputs.value = good;
    inputs.changed = true;
    Call("TABSETSEN", kInputs);
    EXPECT_EQ(Fnc("F_A"), 1);
    EXPECT_THAT(Sent(), ElementsAre("D_A 3"));
}

TEST_F(RulesTest, SecondRuleSetDecidesTheMillivoltResolution)
{
    BuildWithRules("", "CN0 = 0x10201 CN1 = 0x71FC CN2 = 0x10200 CN3 = 0x71FC DAT = D_A");
    EXPECT_EQ(sen->Display("VALMPCUNS", 8, 0, 12345, 0), "        "); // no instance yet
    Open();
    EXPECT_EQ(sen->Display("VALMPCUNS", 8, 0, 12345, 0), "  12.345"); // condition B holds: mode 0
    EXPECT_EQ(Count(ACT_REFRESH_ITEM, "D_A"), 1u);
    EXPECT_EQ(Count(ACT_REFRESH_VALUE, "D_A"), 1u);
}

class TagsTest : public VyrSenTest
{
protected:
    host::Object& Tagged(const std::string& name, int32_t mask)
    {
        host::Object& v = Add(name, 0x800 + static_cast<uint32_t>(host.calibset.objects.size()), int32_t{0});
        v.categoryMask = mask;
        v.attr10 = 1;
        v.textsAll = {"one", "two"};
        return v;
    }
};

TEST_F(TagsTest, EveryTextOfATaggedVariableBecomesItsTag)
{
    Build({{.channel = PIN1}});
    Tagged("COM_1F_X", LIST_SIC);
    Tagged("IN_A_0A", LIST_AAN);
    Tagged("SPD_3", LIST_ASP | LIST_AAN);
    Tagged("UNREAD_2", LIST_AAN);
    Tagged("QUIET_4", LIST_AAN).attr10 = 0;
    host.faults.Fail(ACT_GET_TEXTS_A, 1, {.name = "UNREAD_2"});
    Open();

    EXPECT_THAT(host.calibset.At("COM_1F_X").textsAll, ElementsAre("(WS32) ", "(WS32) "));
    EXPECT_THAT(host.calibset.At("IN_A_0A").textsAll, ElementsAre("(AN11) ", "(AN11) "));
    EXPECT_THAT(host.calibset.At("SPD_3").textsAll, ElementsAre("(AN4) ", "(AN4) "));
    EXPECT_EQ(Count(ACT_SET_TEXTS_ALL, "UNREAD_2"), 0u); // nothing to write, not the last list
    EXPECT_THAT(host.calibset.At("QUIET_4").textsAll, ElementsAre("one", "two")); // attribute 10 is 0
}

class TagRefusal : public TagsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(TagRefusal, FailsTheOpen)
{
    Build({{.channel = PIN1}});
    Tagged(GetParam(), LIST_AAN);
    Open();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(L"CALIBSET MAJOR ERROR"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Sen, TagRefusal, ::testing::Values("NOSEPARATOR", "BAD_XYZ"));

TEST_F(TagsTest, ConnectedMeasurementsNameTheirErrorStates)
{
    Build({{.channel = PIN1, .parameters = 3, .flags = 1, .replacementLow = VAR_PIL, .activation = VAR_SEL},
           {.channel = AUTOMATIC},
           {.channel = PIN2, .allowed = 0x813C, .flags = 2},
           {.channel = NOT_CONNECTED}});
    host.calibset.At(MeasurementName(0)).valueTexts = {"old"};
    Open();
    ASSERT_THAT(ConfigRows(), IsEmpty());

    EXPECT_THAT(host.calibset.At(MeasurementName(0)).valueTexts, IsEmpty()); // an activation variable
    const std::vector<std::string>& speed = host.calibset.At(MeasurementName(1)).valueTexts;
    ASSERT_EQ(speed.size(), 16u);
    EXPECT_EQ(speed[7], "Invalid input and accel-decel and speed exceeded");
    const std::vector<std::string>& sensor = host.calibset.At(MeasurementName(2)).valueTexts;
    ASSERT_EQ(sensor.size(), 16u);
    EXPECT_EQ(sensor[9], "Sensor missing intermittenly");
    EXPECT_EQ(Count(ACT_CLEAR_VALUE_TEXTS, MeasurementName(3)), 1u);
}

} // namespace
