#pragma once

// A host session with VyrLim loaded, its configuration CNF_LIM, the limiter table, the four maps
// and three scale input variables, and the ways the tests drive it.

#include "../LimControls.h"

#include "Framework/test/StrategyModuleTest.h"
#include "host/ControlViews.h"

#include <plat/ComboBox.h>

#include <string>
#include <vector>

namespace limtest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1;
inline constexpr int32_t kRpm = 0x00120034;
inline constexpr int32_t kGear = 0x00120035;
inline const std::vector<std::string> kMaps{"MAP_LIMCUT", "MAP_LIMPER", "MAP_LIMMOD", "MAP_LIMSLI"};

// A valid limiter table body after its size word: target 3, the seven values, every input none
// but the permission map's vertical (the engine speed).
inline std::vector<uint16_t> LimBody()
{
    std::vector<uint16_t> body{7, 16, 18, 20, 22, 24, 26, 28, 3, 9000, 4000, 300, 200, 1500, 2000, 100};
    for (int pair = 0; pair < 7; ++pair)
        body.insert(body.end(), {0, 0xFFFF});
    body[18] = kRpm & 0xFFFF;
    body[19] = kRpm >> 16;
    return body;
}

class LimTest : public StrategyModuleTest
{
protected:
    LimTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        lim = &LoadModule("VyrLim", "CNF_LIM");
        host.calibset.Add(
            Object::Of("CNF_LIM", 0x500, Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x506, 3})));
        Object& table = host.calibset.Add(Object::Of("TAB_CNFLIMREG", 0x501, Sized16(LimBody())));
        table.flags = kClassChecked;
        table.text = "RPM limiter";
        for (size_t k = 0; k < kMaps.size(); ++k)
        {
            Object& map = host.calibset.Add(Object::Of(kMaps[k], static_cast<int32_t>(0x502 + k), 0));
            map.kind = Kind::Map;
            map.text = "Title of " + kMaps[k];
        }
        host.calibset.Add(Object::Of("LIM_STATE", 0x506, 0));
        AddVariable("ENGINE_RPM", kRpm, kSel, "Engine speed");
        AddVariable("GEAR_POS", kGear, kSel, "Gear position");
        SetStandardUserLists(kSel);
        lim->Watch("TAB_CNFLIMREG", "VALSETLIM");
    }

    void SetTable(std::vector<uint16_t> body) { host.calibset.At("TAB_CNFLIMREG").value = Sized16(body); }
    void SetAllowed(uint32_t allowed)
    {
        host.calibset.At("CNF_LIM").value = Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x506, allowed});
    }

    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_CNFLIMREG").value);
    }

    Module* lim = nullptr;
};

} // namespace limtest
