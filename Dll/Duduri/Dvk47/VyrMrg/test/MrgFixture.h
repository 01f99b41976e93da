#pragma once

// A host session with VyrMrg loaded over a Calibset holding its configuration, its table, the
// rev averaging map and one selectable variable, and the ways the tests drive it.

#include "MrgControls.h"

#include "Framework/test/StrategyModuleTest.h"

#include <string>
#include <vector>

namespace mrgtest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kTableId = 0x100, kMapId = 0x101;
inline constexpr int32_t kInputA = 0x00120034;
inline constexpr int32_t kSel = 0x1;

// The rev averaging table: its header and the vertical input pair.
inline std::vector<uint16_t> MrgTable(uint16_t low = 0, uint16_t high = 0xFFFF, uint16_t first = 1,
                                      uint16_t second = 2)
{
    return Sized16({first, second, low, high});
}

class MrgTest : public StrategyModuleTest
{
protected:
    MrgTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        mrg = &LoadModule("VyrMrg", "TAB_CNFMRG");
        host.calibset.Add(Object::Of("TAB_CNFMRG", 0x99, Sized32({kTableId, kMapId})));
        Object& table = host.calibset.Add(Object::Of("TAB_MRG", kTableId, MrgTable()));
        table.flags = kClassChecked;
        table.text = "Rev averaging table";
        Object& map = host.calibset.Add(Object::Of("MAP_MRG", kMapId, Sized16({1, 1, 0, 0})));
        map.kind = Kind::Map;
        map.text = "Rev averaging map";
        AddVariable("IN_A", kInputA, kSel, "Input A");
        SetStandardUserLists(kSel);
        mrg->Watch("TAB_MRG", "VALSETMRG");
    }

    // The error marks sent on the table, in order.
    std::vector<Block> Marks() const
    {
        std::vector<Block> marks;
        for (const auto& request : host.log.Of(ACT_SET_ERROR_MARK, "TAB_MRG"))
            marks.push_back(request.payload);
        return marks;
    }

    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_MRG").value);
    }
    int32_t Bound() { return host.calibset.At("MAP_MRG").verticalInput; }

    host::Module* mrg = nullptr;
};

} // namespace mrgtest
