// The load calculation topic: load inputs, throttles, turbos and bang-bang.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;

constexpr uint16_t kConnected = 0x100;
constexpr uint16_t kUnset = 0xFFFF;

class LoadTest : public EtaTest
{
protected:
    std::vector<Row> LoadRows() { return Topic(ConfigurationRows(), L"Load calculation"); }
    void AddVariable(const std::string& name, int32_t value = 0)
    {
        host.calibset.Add(
            host::Object::Of(name, 0x7200 + static_cast<int32_t>(host.calibset.objects.size()), value));
    }
};

TEST_F(LoadTest, TheBaseAndTheThrottleSuffixFollowTheInputsAndCommands)
{
    struct Case
    {
        std::vector<std::string> variables;
        std::vector<uint16_t> codes;
        const wchar_t* value;
    };
    const std::vector<Case> cases{
        {{}, {}, L"Throttle angle / RPM"},
        {{}, {0x2808, 0x2809}, L"Throttle angle / RPM (two flies by wire)"},
        {{"PRS_INTAKE_0"}, {0x2809}, L"Intake pressure / RPM (one fly by wire)"},
        {{"PRS_INTAKE_0", "AFL_INTAKE_0"},
         {0x2807},
         L"Airflow meter / RPM (proportional air intake electrovalve)"},
        {{"AFL_INTAKE_0"}, {0x2808, 0x2807}, L"Airflow meter / RPM (one fly by wire)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        host.calibset.objects.clear();
        for (const std::string& name : c.variables)
            AddVariable(name);
        std::vector<Output> outputs;
        for (uint16_t code : c.codes)
            outputs.push_back({code});
        AddOutputs(outputs);
        const std::vector<Row> rows = LoadRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], (Row{L"Load calculation", c.value}));
    }
}

TEST_F(LoadTest, WithTheThrottleAngleBaseNoTurboIsShown)
{
    AddOutputs({{0x2007}, {0x2008}});
    AddVariable("TIMMAX_BANG", 1);
    EXPECT_THAT(LoadRows(), ElementsAre(Row{L"Load calculation", L"Throttle angle / RPM"}, Row{L"", L""}));
}

TEST_F(LoadTest, TheTurboRowsFollowTheCommandsServoLoopsAndSpeedInputs)
{
    struct Case
    {
        std::vector<uint16_t> codes;
        std::vector<int> speeds; // the turbo speed inputs connected
        std::vector<std::wstring> rows;
    };
    const std::vector<Case> cases{
        {{}, {}, {L"Not turbo-charged"}},
        {{0x2007}, {}, {L"One turbo"}},
        {{0x2008}, {1}, {L"One turbo with rpm measurement"}},
        {{0x2017}, {}, {L"One servo turbo"}},
        {{0x2810}, {0}, {L"One servo turbo with rpm measurement"}},
        {{0x2007}, {1}, {L"One turbo"}},
        {{0x2007, 0x2008}, {}, {L"Two twin turbos"}},
        {{0x2007, 0x2008}, {0, 1}, {L"Two twin turbos with rpm measurements"}},
        {{0x2015, 0x2811}, {}, {L"Two twin servo turbos"}},
        {{0x2015, 0x2016}, {0, 1}, {L"Two twin servo turbos with rpm measurements"}},
        {{0x2015, 0x2016}, {0, 1, 2}, {L"Two twin turbos"}},
        {{0x2007, 0x2008, 0x2009}, {2}, {L"Two twin turbos", L"One sequential turbo with rpm measurement"}},
        {{0x2810, 0x2811, 0x2812},
         {0, 1, 2},
         {L"Two twin servo turbos with rpm measurements",
          L"One sequential servo turbo with rpm measurement"}},
        {{0x2007, 0x2017}, {}, {L"One base turbo", L"One sequential servo turbo"}},
        {{0x2015, 0x2009}, {}, {L"One base servo turbo", L"One sequential turbo"}},
        {{0x2008, 0x2009}, {1}, {L"One base turbo with rpm measurement", L"One sequential turbo"}},
        {{0x2016, 0x2009}, {1}, {L"One base servo turbo with rpm measurement", L"One sequential turbo"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.codes) + " speeds " + testing::PrintToString(c.speeds));
        host.calibset.objects.clear();
        AddVariable("PRS_INTAKE_0");
        std::vector<Input> inputs{{"TURBO_RPMMES_0", 0x7300, kUnset},
                                  {"TURBO_RPMMES_1", 0x7301, kUnset},
                                  {"TURBO_RPMMES_2", 0x7302, kUnset}};
        for (int speed : c.speeds)
            inputs[static_cast<size_t>(speed)].type = kConnected;
        AddInputs(inputs);
        std::vector<Output> outputs;
        for (uint16_t code : c.codes)
            outputs.push_back({code});
        AddOutputs(outputs);
        std::vector<Row> expected{{L"Load calculation", L"Intake pressure / RPM"}};
        for (const std::wstring& row : c.rows)
            expected.push_back({L"", row});
        expected.push_back({L"", L""});
        EXPECT_EQ(LoadRows(), expected);
    }
}

TEST_F(LoadTest, WithoutMeasurementInputTableTwinPressureCommandsAreTwoTwinTurbos)
{
    AddVariable("PRS_INTAKE_0");
    AddVariable("TURBO_RPMMES_0");
    AddOutputs({{0x2007}, {0x2008}});
    EXPECT_THAT(LoadRows(), ElementsAre(Row{L"Load calculation", L"Intake pressure / RPM"},
                                        Row{L"", L"Two twin turbos"}, Row{L"", L""}));
}

TEST_F(LoadTest, TheBangBangRowFollowsTheTurboRows)
{
    AddVariable("PRS_INTAKE_0");
    AddOutputs({{0x2007}});
    host::Object& bang = host.calibset.Add(host::Object::Of("TIMMAX_BANG", 0x7400, int32_t{0}));
    EXPECT_EQ(LoadRows().at(2), (Row{L"", L"Bang-bang disabled"}));
    bang.value = int32_t{250};
    EXPECT_EQ(LoadRows().at(2), (Row{L"", L"Bang-bang enabled"}));
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TARGET, {"TIMMAX_BANG"});
    EXPECT_EQ(LoadRows().at(2), (Row{L"", L"Bang-bang disabled"}));
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nDll target error"));
}

} // namespace
} // namespace etam47::test
