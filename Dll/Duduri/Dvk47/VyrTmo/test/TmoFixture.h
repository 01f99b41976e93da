#pragma once

// A host session with VyrTmo loaded over a Calibset holding its descriptor, the test command
// table (the ECU in normal mode), a 3 x 2 test map giving the ignition value 183 and the supply
// voltage, on a machine document with the machine connected.

#include "../TmoControls.h"

#include "host/Testing.h"

#include <plat/Constants.h>

#include <functional>
#include <string>
#include <vector>

namespace tmotest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kTable = 0x100, kMap = 0x101;
inline constexpr uint32_t kIndex = 9;
inline const std::string kTableName = "TAB_TSTCMD";

// The test map: first axis 1000, 2000, 4000 (3000 gives 300), second axis 10, 20.
inline std::vector<uint16_t> TestMap(uint16_t value = 100)
{
    std::vector<uint16_t> body{3, 2, 0, 0, 0, 0, 0, 0, 1000, 2000, 4000, 10, 20};
    for (uint16_t i : {1, 2, 4})
        body.insert(body.end(), {static_cast<uint16_t>(value * i), static_cast<uint16_t>(value * i)});
    return Sized16(body);
}

class TmoTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        tmo = &host.Load("VyrTmo");
        host.calibset.userValues["VALUSER_LSTSEL"] = 0x3;
        host.calibset.Add(Object::Of("TAB_CNFTMO", 0x99, Sized32({kTable, kMap})));
        host.calibset.Add(Object::Of(kTableName, kTable, Sized16({0, 0, 0}))).flags = kClassChecked;
        Object& map = host.calibset.Add(Object::Of("MAP_TSTCMD", kMap, TestMap()));
        map.kind = Kind::Map;
        map.flags = kClassChecked;
        host.calibset.Add(Object::Of("ALIM_TENSION_0", 0x102, 13));
        host.calibset.Doc(kIndex).connection = 0;
        tmo->Watch(kTableName, "VALSETTMO");
    }

    void Open(uint32_t index = kIndex)
    {
        tmo->Open(index, "TAB_CNFTMO");
        Forget();
    }

    void SetTable(std::vector<uint16_t> body) { host.calibset.At(kTableName).value = Sized16(body); }

    // The test: step acts on the dialog while it runs; the user then leaves it as it is (the test
    // ends it, or a dialog still open is cancelled by the user's script running out).
    void RunTest(std::function<void(plat::DialogDriver&)> step)
    {
        host.user.QueueDialog(std::move(step));
        tmo->Call("DEBSETTMO", kIndex, "DEB_TMO");
    }

    // The words written on the test command table, in order.
    std::vector<std::vector<uint16_t>> Written() const
    {
        std::vector<std::vector<uint16_t>> words;
        for (const auto& request : host.log.Of(ACT_WRITE_VALUE, kTableName))
            words.push_back(request.payload.AsWords16());
        return words;
    }

    std::vector<int32_t> TransmitModes() const
    {
        std::vector<int32_t> modes;
        for (const auto& request : host.log.Of(ACT_TRANSMIT, kTableName))
            modes.push_back(request.payload.integer);
        return modes;
    }

    static std::vector<std::string> ReportRows() { return HostTest::ReportRows(IDD_REPORT, IDC_REPORT_LIST); }

    static plat::Window* Control(plat::DialogDriver& driver, int id)
    {
        return driver.Control<plat::Window>(id);
    }

    host::Module* tmo = nullptr;
};

} // namespace tmotest
