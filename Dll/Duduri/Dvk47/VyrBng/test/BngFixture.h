#pragma once

// A host session with VyrBng loaded over a Calibset holding its configuration, its table, the
// measurement-input and command tables, the state map, the activation value and the variables a
// scale input may be, and the ways the tests drive it.

#include "BngControls.h"

#include "Framework/Tables/MeasurementInputTable.h"

#include "Framework/test/StrategyModuleTest.h"

#include <string>
#include <vector>

namespace bngtest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1;
// IN_A is a connected measurement, IN_B one set to 0xFFFF, IN_C no measurement at all;
// PAP_BANK_1 a connected measurement that is a throttle position.
inline constexpr int32_t kInA = 0x00120034, kInB = 0x00120035, kInC = 0x00120036, kPap1 = 0x00120037;

// The bang-bang table: a header and the two input pairs; -1 is "no input" (0, 0xFFFF).
inline std::vector<uint16_t> BngTable(int32_t vertical = -1, int32_t horizontal = -1,
                                      std::vector<uint16_t> header = {2, 3, 5})
{
    auto pair = [](int32_t id)
    {
        const auto value = static_cast<uint32_t>(id == -1 ? 0xFFFF0000u : static_cast<uint32_t>(id));
        return std::vector<uint16_t>{static_cast<uint16_t>(value & 0xFFFF),
                                     static_cast<uint16_t>(value >> 16)};
    };
    for (int32_t id : {vertical, horizontal})
        for (uint16_t word : pair(id))
            header.push_back(word);
    return Sized16(header);
}

inline std::vector<uint16_t> Commands(uint16_t code)
{
    return Sized16({code, 0x10, 0});
}

class BngTest : public StrategyModuleTest
{
protected:
    BngTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        bng = &LoadModule("VyrBng", "TAB_CNFBNG");
        host.calibset.Add(Object::Of("TAB_CNFBNG", 0x99, Sized32({0x100, 0x101, 0x102, 0x103, 0x104})));
        Object& table = host.calibset.Add(Object::Of("TAB_BNG", 0x100, BngTable()));
        table.flags = kClassChecked;
        table.text = "Bang-bang table";
        MeasurementInput a, b, pap;
        a.measurementId = kInA;
        a.channel = 0x300;
        b.measurementId = kInB;
        pap.measurementId = kPap1;
        pap.channel = 0x300;
        host.calibset.Add(Object::Of("TAB_SEN", 0x101, MeasurementInputWords({a, b, pap}))).flags =
            kClassChecked;
        host.calibset.Add(Object::Of("TAB_CMD", 0x102, Commands(0x2000))).flags = kClassChecked;
        Object& map = host.calibset.Add(Object::Of("MAP_BNG", 0x103, Sized16({1, 1, 0, 0})));
        map.kind = Kind::Map;
        map.text = "State map";
        host.calibset.Add(Object::Of("VAL_BNG", 0x104, 1)).flags = kClassChecked;
        for (const auto& [name, id] : std::vector<std::pair<const char*, int32_t>>{
                 {"IN_A", kInA}, {"IN_B", kInB}, {"IN_C", kInC}, {"PAP_BANK_1", kPap1}})
            AddVariable(name, id, kSel, std::string("Title ") + name);
        SetStandardUserLists(kSel);
        bng->Watch("TAB_BNG", "VALSETBNG");
        bng->Watch("TAB_SEN", "SENSETBNG");
        bng->Watch("TAB_CMD", "CMDSETBNG");
        bng->Watch("VAL_BNG", "MAXSETBNG");
    }

    size_t Checks() const { return host.log.Of(ACT_SET_ERROR_MARK, "TAB_BNG").size(); }
    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_BNG").value);
    }
    std::pair<int32_t, int32_t> Bound()
    {
        const Object& map = host.calibset.At("MAP_BNG");
        return {map.verticalInput, map.horizontalInput};
    }

    host::Module* bng = nullptr;
};

} // namespace bngtest
