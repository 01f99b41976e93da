// The demo Calibset holds what every topic of the machine configuration display reads.
#include "EtaFixture.h"

#include "host/CalibsetFile.h"
#include "host/ModuleCatalog.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

TEST_F(EtaTest, TheDemoCalibsetShowsEveryTopic)
{
    host.calibset = host::LoadCalibset(host::BinDir() / "examples" / "demo.json");
    const std::vector<Row> rows = ConfigurationRows();
    for (const wchar_t* label :
         {L"Cylinders #", L"Flywheel type", L"RPM sensor", L"Ignition type", L"Injection type",
          L"Load calculation", L"Deceleration cutoff type", L"Sequential gear box",
          L"Fuel pressure following", L"Rev-counter pulses by engine cycle", L"Auxiliary output 1"})
        EXPECT_FALSE(Topic(rows, label).empty()) << host::Printable(label);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace etam47::test
