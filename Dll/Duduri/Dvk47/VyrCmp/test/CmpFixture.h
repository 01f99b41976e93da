#pragma once

// A host session with VyrCmp loaded over a Calibset holding its configuration of two commands
// (command tables, maps and state texts) and two selectable variables, and the ways the tests
// drive it.

#include "CmpControls.h"

#include "Framework/test/StrategyModuleTest.h"

#include <string>
#include <vector>

namespace cmptest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kTableA = 0x100, kMapA = 0x101, kTableB = 0x102, kMapB = 0x103;
inline constexpr int32_t kInputA = 0x00120034, kInputB = 0x00560078;
inline constexpr int32_t kSel = 0x1;

// A command table: its structure marks and the vertical and horizontal input pairs.
inline std::vector<uint16_t> CommandTable(uint16_t vLow = 0, uint16_t vHigh = 0xFFFF, uint16_t hLow = 0,
                                          uint16_t hHigh = 0xFFFF)
{
    return Sized16({2, 3, 5, vLow, vHigh, hLow, hHigh});
}

class CmpTest : public StrategyModuleTest
{
protected:
    CmpTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        cmp = &LoadModule("VyrCmp", "TAB_CNFCMP");
        host.calibset.Add(Object::Of("TAB_CNFCMP", 0x99, Sized32({kTableA, kMapA, kTableB, kMapB})));
        AddCommand("TAB_CMPA", kTableA, "MAP_CMPA", kMapA, "Command A");
        AddCommand("TAB_CMPB", kTableB, "MAP_CMPB", kMapB, "Command B");
        AddVariable("IN_A", kInputA, kSel, "Input A");
        AddVariable("IN_B", kInputB, kSel, "Input B");
        SetStandardUserLists(kSel);
        cmp->Watch("TAB_CMPA", "VALSETCMP");
        cmp->Watch("TAB_CMPB", "VALSETCMP");
    }

    void AddCommand(const std::string& table, int32_t tableId, const std::string& map, int32_t mapId,
                    const std::string& title)
    {
        Object& command = host.calibset.Add(Object::Of(table, tableId, CommandTable()));
        command.flags = kClassChecked;
        command.text = title;
        Object& mapObject = host.calibset.Add(Object::Of(map, mapId, Sized16({1, 1, 0, 0})));
        mapObject.kind = Kind::Map;
        mapObject.text = title + " map";
        host.calibset.Add(Object::Of("ETAT_" + table, tableId + 0x1000, std::string()));
    }

    std::string StateText(const std::string& table)
    {
        return std::get<std::string>(host.calibset.At("ETAT_" + table).value);
    }
    std::vector<uint16_t> Table(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }
    std::pair<int32_t, int32_t> Inputs(const std::string& map)
    {
        const Object& object = host.calibset.At(map);
        return {object.verticalInput, object.horizontalInput};
    }

    host::Module* cmp = nullptr;
};

} // namespace cmptest
