#include "SenFixture.h"

#include <gtest/gtest.h>

namespace vyrsen::test
{
namespace
{

constexpr uint32_t NONE = 0xFFFF0000;

// Words 6 to 15 of a measurement-input record.
std::vector<uint16_t> Rec(uint16_t channel, uint16_t parameters = 0, uint32_t variable = NONE,
                          uint32_t replacement = NONE, uint32_t activation = NONE, uint32_t limits = NONE)
{
    std::vector<uint16_t> words{channel, parameters};
    for (uint32_t pair : {variable, replacement, activation, limits})
        words.insert(words.end(), {uint16_t(pair & 0xFFFF), uint16_t(pair >> 16)});
    return words;
}

const std::vector<uint16_t> kDefault = Rec(0xFFFF);

struct CheckCase
{
    const char* name;
    std::vector<MeasurementSetup> setups;
    size_t measurement;
    std::vector<std::wstring> errors; // the measurement's report lines, none when it is sound
    std::vector<uint16_t> record;     // words 6 to 15 of its measurement-input record
};

class MeasurementCheck : public VyrSenTest, public testing::WithParamInterface<CheckCase>
{
};

TEST_P(MeasurementCheck, ReportsTheFaultsAndWritesTheRecord)
{
    const CheckCase& c = GetParam();
    Build(c.setups);
    Open();
    const std::vector<std::wstring> rows = ConfigRows();
    const std::wstring title = L"MEASUREMENT " + std::to_wstring(c.measurement);
    auto at = std::find(rows.begin(), rows.end(), title);
    if (c.errors.empty())
    {
        EXPECT_EQ(at, rows.end());
    }
    else
    {
        ASSERT_NE(at, rows.end());
        std::vector<std::wstring> lines(at + 1, std::find(at + 1, rows.end(), L""));
        EXPECT_EQ(lines, c.errors);
    }
    const std::vector<uint16_t> record = Written(c.measurement);
    ASSERT_EQ(record.size(), 16u);
    EXPECT_EQ(record[0], MeasurementId(c.measurement) & 0xFFFF);
    EXPECT_EQ(record[1], MeasurementId(c.measurement) >> 16);
    EXPECT_EQ(std::vector<uint16_t>(record.begin() + 6, record.end()), c.record);
    EXPECT_EQ(sen->Save(8, kConfig), rows.empty());
}

const std::wstring kPinUsed = L"Measurement channel already used";
const std::wstring kSensorType = L"Channel configuration type not declared or not allowed (Inductive - Hall)";
const std::wstring kTeeth = L"Incorrect number of teeth on target wheel";

INSTANTIATE_TEST_SUITE_P(
    Sen, MeasurementCheck,
    testing::Values(
        CheckCase{"FirstOnAPin", {{.channel = PIN1}, {.channel = PIN1}}, 0, {}, Rec(PIN1)},
        CheckCase{"SecondOnTheSamePin", {{.channel = PIN1}, {.channel = PIN1}}, 1, {kPinUsed}, kDefault},
        CheckCase{"UnknownChannel", {{.channel = 0x0103}}, 0, {L"Unknown measurement channel"}, kDefault},
        CheckCase{"KindNotAllowed",
                  {{.channel = PIN1, .allowed = 0x0080}},
                  0,
                  {L"Input channel type not allowed by the measurement type"},
                  kDefault},
        CheckCase{"NotConnected", {{.channel = NOT_CONNECTED}}, 0, {}, kDefault},
        CheckCase{"AutomaticChannel", {{.channel = AUTOMATIC, .variable = 7}}, 0, {}, Rec(AUTOMATIC, 0, 7)},
        CheckCase{"HallOnInductiveOnly",
                  {{.channel = SPEED_INDUCTIVE, .parameters = 0x0840}},
                  0,
                  {kSensorType},
                  kDefault},
        CheckCase{
            "HallOnBoth", {{.channel = SPEED_BOTH, .parameters = 0x0840}}, 0, {}, Rec(SPEED_BOTH, 0x0840)},
        CheckCase{"NoTeeth", {{.channel = SPEED_INDUCTIVE, .parameters = 0x0080}}, 0, {kTeeth}, kDefault},
        CheckCase{"TeethAboveTheDefaultLimit",
                  {{.channel = SPEED_INDUCTIVE, .parameters = 0x8180}},
                  0,
                  {kTeeth},
                  kDefault},
        CheckCase{"SensorTypeAndTeeth",
                  {{.channel = SPEED_INDUCTIVE, .parameters = 0}},
                  0,
                  {kSensorType, kTeeth},
                  kDefault},
        CheckCase{"SpeedChannelTwice",
                  {{.channel = SPEED_INDUCTIVE, .parameters = 0x0880},
                   {.channel = SPEED_INDUCTIVE, .parameters = 0x0880}},
                  1,
                  {L"Speed channel already used"},
                  kDefault},
        CheckCase{"InversionVariable",
                  {{.channel = SPEED_INDUCTIVE, .parameters = 0x0880, .flags = 0x0100, .variable = VAR_SEL}},
                  0,
                  {},
                  Rec(SPEED_INDUCTIVE, 0x0880, VAR_SEL)},
        CheckCase{"InversionVariableOfAnotherList",
                  {{.channel = SPEED_INDUCTIVE, .parameters = 0x0880, .flags = 0x0100, .variable = VAR_PIL}},
                  0,
                  {L"Speed inversion variable not correct"},
                  Rec(SPEED_INDUCTIVE, 0x0880)},
        CheckCase{"InversionNotAllowed", {{.channel = PIN1, .variable = VAR_SEL}}, 0, {}, Rec(PIN1)},
        CheckCase{"DependentOnManualMain",
                  {{.channel = PIN1, .flags = 0x1000}, {.channel = PIN2, .flags = 0x2000}},
                  1,
                  {L"Must not be activated when its main measure is not in automatic mode"},
                  kDefault},
        CheckCase{"DependentOnAutomaticMain",
                  {{.channel = AUTOMATIC, .flags = 0x1000}, {.channel = PIN2, .flags = 0x2000}},
                  1,
                  {},
                  Rec(PIN2)},
        CheckCase{"DependentNotConnectedWithAutomaticMain",
                  {{.channel = AUTOMATIC, .flags = 0x4000}, {.channel = NOT_CONNECTED, .flags = 0x8000}},
                  1,
                  {L"Must be activated when its main measure is in automatic mode"},
                  kDefault},
        CheckCase{"BankTwoBeforeBankOne",
                  {{.channel = PIN1, .bankReference = 1}, {.channel = PIN2}},
                  0,
                  {L"Cylinders bank 2 measurement activated without bank 1 measurement"},
                  kDefault},
        CheckCase{"BankTwoAfterBankOne",
                  {{.channel = PIN1}, {.channel = PIN2, .bankReference = 0}},
                  1,
                  {},
                  Rec(PIN2)},
        CheckCase{"FixedReplacement",
                  {{.channel = PIN1,
                    .parameters = 1,
                    .flags = 1,
                    .replacementHigh = 500,
                    .blackOut = 10,
                    .shortCircuit = 900}},
                  0,
                  {},
                  Rec(PIN1, 1, NONE, 500u << 16, NONE, (900u << 16) | 10)},
        CheckCase{"ReplacementVariableTwice",
                  {{.channel = PIN1, .parameters = 1, .flags = 1, .replacementLow = VAR_PIL},
                   {.channel = PIN2, .parameters = 1, .flags = 1, .replacementLow = VAR_PIL}},
                  1,
                  {L"Error replacement variable already used"},
                  Rec(PIN2, 1, NONE, NONE, NONE, 0)},
        CheckCase{"ReplacementOfAnotherList",
                  {{.channel = PIN1, .parameters = 1, .flags = 2, .replacementLow = VAR_SEL}},
                  0,
                  {L"Error replacement variable not correct"},
                  Rec(PIN1, 1, NONE, NONE, NONE, 0)},
        CheckCase{"ReplacementWithoutStrategy",
                  {{.channel = PIN1, .parameters = 1}},
                  0,
                  {L"Requested error replacement is not allowed"},
                  Rec(PIN1, 1)},
        CheckCase{"ActivationVariable",
                  {{.channel = PIN1,
                    .parameters = 3,
                    .flags = 1,
                    .replacementLow = VAR_PIL,
                    .activation = VAR_SEL}},
                  0,
                  {},
                  Rec(PIN1, 3, NONE, VAR_PIL, VAR_SEL, 0)},
        CheckCase{"ActivationOfNoList",
                  {{.channel = PIN1, .parameters = 3, .flags = 1, .activation = VAR_OTHER}},
                  0,
                  {L"Error activation variable not correct"},
                  Rec(PIN1, 3, NONE, 0, NONE, 0)},
        CheckCase{"Calculation",
                  {{.channel = CALCULATION, .allowed = 0x2000, .variable = VAR_SEL}},
                  0,
                  {},
                  Rec(CALCULATION, 0, VAR_SEL)},
        CheckCase{"CalculationWithoutVariable",
                  {{.channel = CALCULATION, .allowed = 0x2000}},
                  0,
                  {L"Calculation variable does not exist (with measurement on calculation)"},
                  kDefault},
        CheckCase{"CalculationOfAnotherList",
                  {{.channel = CALCULATION, .allowed = 0x2000, .variable = VAR_SIC}},
                  0,
                  {L"Calculation variable does not fit with calculation measurement"},
                  kDefault},
        CheckCase{
            "NetworkSensor", {{.channel = NETWORK, .variable = VAR_SIC}}, 0, {}, Rec(NETWORK, 0, VAR_SIC)},
        CheckCase{"NetworkSensorUnknownVariable",
                  {{.channel = NETWORK, .variable = 0x999}},
                  0,
                  {L"Communication variable does not exist (with measurement on transmission)"},
                  kDefault},
        CheckCase{"NetworkSensorOfAnotherList",
                  {{.channel = NETWORK, .variable = VAR_SEL}},
                  0,
                  {L"Communication variable does not fit with selected transmission channel"},
                  kDefault},
        CheckCase{"NetworkVariableTwice",
                  {{.channel = NETWORK, .variable = VAR_SIC}, {.channel = NETWORK, .variable = VAR_SIC}},
                  1,
                  {L"Communication variable already used"},
                  kDefault}),
    [](const auto& info) { return std::string(info.param.name); });

class Check : public VyrSenTest
{
};

// What the descriptions say: the channel's host text, and for a speed channel its value text,
// sensor type and teeth; a faulty measurement says so.
TEST_F(Check, DescriptionsNameTheChannel)
{
    Build({{.channel = SPEED_INDUCTIVE, .parameters = 0x0880},
           {.channel = SPEED_BOTH, .parameters = 0x0140},
           {.channel = PIN1},
           {.channel = PIN1},
           {.channel = CALCULATION, .variable = VAR_SEL}});
    Open();
    EXPECT_EQ(host.calibset.At("TXT_MES_0").text, "Channel 1537");
    EXPECT_EQ(Text("TXT_MES_0"), "Pin 1537 (inductive - 8 teeth)");
    EXPECT_EQ(Text("TXT_MES_1"), "Pin 2049 (Hall - 1 tooth)");
    EXPECT_EQ(Text("TXT_MES_2"), "Pin 257");
    EXPECT_EQ(host.calibset.At("TXT_MES_3").text, "Configuration error or unknown configuration");
    EXPECT_EQ(Text("TXT_MES_3"), "");
    EXPECT_EQ(host.calibset.At("TXT_MES_4").text, "Mesurement from calculation");
    EXPECT_EQ(Text("TXT_MES_4"), "Variable 768");
}

// The calculation variable's text follows it into the measurement's description.
TEST_F(Check, ChangedVariableTextReachesTheDescription)
{
    Build({{.channel = CALCULATION, .variable = VAR_SEL}, {.channel = PIN1}});
    Open();
    host.calibset.At("VAR_768").text = "Renamed";
    Call("TITSETSEN", "VAR_768");
    EXPECT_EQ(Text("TXT_MES_0"), "Renamed");
    Call("TITSETSEN", "CHN_257");
    EXPECT_EQ(Text("TXT_MES_1"), "Pin 257");
}

TEST_F(Check, TeethLimitIsTheHostsUserValue)
{
    host.calibset.userValues["NBMAX_DNTVIT"] = 200;
    Build({{.channel = SPEED_INDUCTIVE, .parameters = 0x8180}});
    Open();
    EXPECT_TRUE(ConfigRows().empty());
}

// A broken structure stops the check before any row changes: the general line stands alone.
TEST_F(Check, StructureFaultReplacesTheRowsByTheGeneralLine)
{
    Build({{.channel = PIN1}, {.channel = PIN1}});
    Open();
    ASSERT_FALSE(ConfigRows().empty());
    const size_t writes = Count(ACT_WRITE_VALUE, kMeasurementInputs);
    std::vector<uint16_t> cut = Words16(kInputs);
    cut.pop_back();
    cut[0] = static_cast<uint16_t>(2 * cut.size());
    host.ChangeObject(8, kInputs, cut);
    Call("TABSETSEN", kInputs);
    EXPECT_EQ(ConfigRows(), (std::vector<std::wstring>{L"CALIBSET MAJOR ERROR",
                                                       L"This Calibset cannot be used and cannot be saved:",
                                                       L"Unknown inputs configuration", L""}));
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kMeasurementInputs), writes);
    EXPECT_TRUE(host.calibset.At(kInputs).errorMark);
    EXPECT_FALSE(sen->Save(8, kConfig));
    // The title export reads no record of a table it could not accept.
    Call("TITSETSEN", "VAR_768");
}

} // namespace
} // namespace vyrsen::test
