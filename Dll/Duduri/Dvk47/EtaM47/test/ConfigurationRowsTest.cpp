// The cutoff and limiter, gearbox, fuel and camshaft, rev-counter and command topics.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint16_t kConnected = 0x100;
constexpr uint16_t kUnset = 0xFFFF;

class RowsTest : public EtaTest
{
protected:
    host::Object& AddVariable(const std::string& name, int32_t value = 0)
    {
        return host.calibset.Add(
            host::Object::Of(name, 0x7200 + static_cast<int32_t>(host.calibset.objects.size()), value));
    }
    // A gearbox table of that many words: sequential (word 10), switch word 14.
    std::vector<uint16_t> Gearbox(uint16_t words, uint16_t blanking, uint16_t switchWord)
    {
        return Words(static_cast<uint16_t>(2 * words), {{10, blanking}, {14, switchWord}});
    }
};

TEST_F(RowsTest, TheCutoffTypeIsShownForAVariableOfClass1)
{
    host::Object& cutoff = AddVariable("PERM_COUDECEL_0", 3);
    cutoff.flags = kFlagsOfClass1;
    EXPECT_THAT(
        Topic(ConfigurationRows(), L"Deceleration cutoff type"),
        ElementsAre(Row{L"Deceleration cutoff type", L"Cutoff on injection and ignition"}, Row{L"", L""}));
    cutoff.value = int32_t{7};
    EXPECT_EQ(Topic(ConfigurationRows(), L"Deceleration cutoff type").at(0)[1], L"No cutoff");
    cutoff.flags = 0;
    EXPECT_THAT(Topic(ConfigurationRows(), L"Deceleration cutoff type"), IsEmpty());
}

TEST_F(RowsTest, TheLimiterTableOfTheEngineIsShownBeforeTheDistributedOne)
{
    AddTable("TAB_CNFLIMREG", 1, Words(62, {{9, 0}, {10, 9000}, {11, 4000}}));
    AddTable("TAB_CNFLIMDIS", 2, Words(16, {{3, 6}, {4, 8500}}));
    host::Object& limiter = host.calibset.At("TAB_CNFLIMREG");
    EXPECT_THAT(Topic(ConfigurationRows(), L"Engine RPM limiter type"),
                ElementsAre(Row{L"Engine RPM limiter type", L"No limiter"}, Row{L"", L""}));
    EXPECT_TRUE(host.log.Of(ACT_READ_VALUE, "TAB_CNFLIMDIS").empty());

    limiter.value = Words(62, {{9, 3}, {10, 9000}, {11, 4000}});
    EXPECT_THAT(Topic(ConfigurationRows(), L"Engine RPM limiter type"),
                ElementsAre(Row{L"Engine RPM limiter type", L"Limiter on injection and ignition"},
                            Row{L"Race limiter rpm", L"9000"}, Row{L"Launch limiter rpm", L"4000"},
                            Row{L"", L""}));

    // A table of another size, or of another class, leaves the distributed one.
    for (int variant = 0; variant < 2; ++variant)
    {
        limiter.value = Words(variant == 0 ? 60 : 62, {{9, 1}});
        limiter.flags = variant == 0 ? kFlagsOfClass1 : 0;
        EXPECT_THAT(Topic(ConfigurationRows(), L"Engine RPM limiter type"),
                    ElementsAre(Row{L"Engine RPM limiter type", L"Limiter on ignition"},
                                Row{L"Limiter rpm", L"8500"}, Row{L"", L""}));
    }
}

TEST_F(RowsTest, TheGearboxTopicNeedsAConfiguredGearInputAndWholeGearRecords)
{
    struct Case
    {
        uint16_t words;
        uint16_t gearType;
        bool shown;
    };
    AddOutputs({{0x2808}});
    AddTable("TAB_CNFGEASEQ", 1, {});
    for (const Case& c : {Case{45, kConnected, true}, Case{33, kConnected, false},
                          Case{35, kConnected, false}, Case{30, kConnected, false}, Case{45, kUnset, false}})
    {
        SCOPED_TRACE(c.words);
        host.calibset.objects.erase(std::remove_if(host.calibset.objects.begin(), host.calibset.objects.end(),
                                                   [](const host::Object& o)
                                                   { return o.name == "TAB_CNFSEN"; }),
                                    host.calibset.objects.end());
        AddInputs({{"GEAR_POS_0", 0x7300, c.gearType}});
        host.calibset.At("TAB_CNFGEASEQ").value = Gearbox(c.words, 50, 0x1C02);
        const std::vector<Row> rows = Topic(ConfigurationRows(), L"Sequential gear box");
        if (c.shown)
            EXPECT_THAT(rows,
                        ElementsAre(Row{L"Sequential gear box", L"4 gear(s) "}, Row{L"", L"Analog switch"},
                                    Row{L"", L"with ignition cutoff and modification at gear upshifting"},
                                    Row{L"", L"with throttle position modification at gear downshifting"},
                                    Row{L"", L""}));
        else
            EXPECT_THAT(rows, IsEmpty());
    }
}

TEST_F(RowsTest, GearboxTextsFollowTheSwitchWord)
{
    AddInputs({{"GEAR_POS_0", 0x7300, kConnected}});
    host::Object& gearbox = AddTable("TAB_CNFGEASEQ", 1, Gearbox(36, 0, 0x0001));
    EXPECT_THAT(Topic(ConfigurationRows(), L"Robotized gear box"),
                ElementsAre(Row{L"Robotized gear box", L"1 gear(s) "}, Row{L"", L"On-Off switch"},
                            Row{L"", L"with no intervention at gear upshifting"}, Row{L"", L""}));
    gearbox.value = Gearbox(36, 0, 0x0800);
    EXPECT_EQ(Topic(ConfigurationRows(), L"Robotized gear box").at(2)[1],
              L"with ignition cutoff at gear upshifting");
    gearbox.value = Gearbox(36, 0, 0x0400);
    EXPECT_EQ(Topic(ConfigurationRows(), L"Robotized gear box").at(2)[1],
              L"with only ignition modification at gear upshifting");
    AddOutputs({{0x2808}});
    EXPECT_EQ(Topic(ConfigurationRows(), L"Robotized gear box").at(3)[1],
              L"with no intervention at gear downshifting");
}

TEST_F(RowsTest, AManagedFuelPressureShowsItsReferences)
{
    AddOutputs({{0x4002}, {0x200D}, {0x2806}});
    AddVariable("REFER_PMFUEL_0").elementTexts[0] = " 4.5 ";
    AddVariable("REFER_TMFUEL_0").elementTexts[0] = "40";
    EXPECT_THAT(Topic(ConfigurationRows(), L"Fuel pressure management"),
                ElementsAre(Row{L"Fuel pressure management", L"Injection pressure reference 4.5 bar(s)"},
                            Row{L"", L"Injection temperature reference 40 \u00B0C"},
                            Row{L"Cylinders bank 1 intake camshaft management", L""},
                            Row{L"Cylinders bank 2 exhaust camshaft management", L""}, Row{L"", L""}));
}

TEST_F(RowsTest, AFollowedFuelPressureNeedsAConnectedSensorAndANonZeroReference)
{
    AddInputs({{"PRS_LFUEL_1", 0x7300, kConnected}, {"TEMP_FUEL_0", 0x7301, kConnected}});
    AddVariable("REFER_PMFUEL_0", 1).elementTexts[0] = "3";
    AddVariable("REFER_TMFUEL_0", 1);
    host::Object& pressure = host.calibset.At("REFER_PMFUEL_0");
    EXPECT_THAT(Topic(ConfigurationRows(), L"Fuel pressure following"),
                ElementsAre(Row{L"Fuel pressure following", L"Injection pressure reference 3 bar(s)"},
                            Row{L"", L"Injection temperature reference  \u00B0C"}, Row{L"", L""}));
    pressure.value = int32_t{0};
    EXPECT_THAT(Topic(ConfigurationRows(), L"Fuel pressure following"), IsEmpty());
}

TEST_F(RowsTest, TheRevCounterRowComesFromTheFirstRevCounterOutputWithAWholeTable)
{
    AddOutputs({{0x3001, 38, 7}, {0x2000, 40, 5}, {0x3001, 40, 4}, {0x3001, 40, 9}});
    EXPECT_THAT(Topic(ConfigurationRows(), L"Rev-counter pulses by engine cycle"),
                ElementsAre(Row{L"Rev-counter pulses by engine cycle", L"4"}, Row{L"", L""}));
}

TEST_F(RowsTest, EachOutputWithAWholeTableHasItsCommandRow)
{
    AddOutputs({{0x2808}, {0x280C}, {0x2809, 38}, {0x280D, 38}, {0x3001}, {0x7777}});
    EXPECT_THAT(
        Topic(ConfigurationRows(), L"Output 1"),
        ElementsAre(Row{L"Output 1", L"Fly by wire PWM twin command positive asynchronous output (bank 1)"},
                    Row{L"Output 2", L"Command not used or negative part of a twin command"},
                    Row{L"Output 5", L"Revcounter command"},
                    Row{L"Output 6", L"Command not used or negative part of a twin command"}, Row{L"", L""}));
}

TEST_F(RowsTest, AnOutputWhoseTableCannotBeReadIsLeftOut)
{
    AddOutputs({{0x1000}, {0x2000}});
    host.calibset.At("TAB_OUT_1").text.clear();
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_DATA, {"TAB_OUT_0"});
    host.faults.Malform(ACT_GET_VARIABLE_TEXT, host::Malformation::NullData, {"TAB_OUT_1"});
    const std::vector<Row> rows = ConfigurationRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], (Row{L"", L"PWM programmable command"}));
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nDll data error",
                                        L"MACHINE\nAction canceled\nPelmora internal error"));
}

} // namespace
} // namespace etam47::test
