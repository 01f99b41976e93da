#pragma once

// A host session with VyrMds loaded over a Calibset holding its configuration CNF_MDS, the group
// table TAB_MDS, the caption object CAP_MDS and two activation variables (SEL_A ranging 0 to 10,
// OFS_B ranging -100 to 100), and the ways the tests drive it.

#include "MdsControls.h"

#include "Framework/test/StrategyModuleTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mdstest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1, kProtected = 0x2;
inline constexpr int32_t kSelA = 0x00130001, kOfsB = 0x00130002;

// One group: its activation variable (-1: not enabled, stored 0, 0xFFFF) and its limit words.
struct Group
{
    int32_t id = -1;
    uint16_t minimum = 0;
    uint16_t maximum = 0;
};

// The group table of three groups (missing ones not enabled) after the given layout words.
inline std::vector<uint16_t> GroupTable(std::vector<Group> groups,
                                        std::vector<uint16_t> layout = {3, 4, 6, 8})
{
    groups.resize(3);
    std::vector<uint16_t> body = layout;
    for (const Group& group : groups)
    {
        const auto value = group.id == -1 ? 0xFFFF0000u : static_cast<uint32_t>(group.id);
        body.insert(body.end(), {static_cast<uint16_t>(value & 0xFFFF), static_cast<uint16_t>(value >> 16)});
    }
    for (const Group& group : groups)
        body.insert(body.end(), {group.minimum, group.maximum});
    return Sized16(body);
}

class MdsTest : public StrategyModuleTest
{
protected:
    MdsTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        mds = &LoadModule("VyrMds", "CNF_MDS");
        host.calibset.Add(Object::Of("CNF_MDS", 0x99, Sized32({0x600, 0x601})));
        Object& table = host.calibset.Add(Object::Of("TAB_MDS", 0x600, GroupTable({{kSelA, 2, 5}})));
        table.flags = kClassChecked;
        table.text = "Modification groups";
        host.calibset.Add(Object::Of("CAP_MDS", 0x601, std::string()));
        AddVariable("SEL_A", kSelA, kSel, "Rotary selector").range = std::pair{0, 10};
        AddVariable("OFS_B", kOfsB, kSel, "Offset").range = std::pair{-100, 100};
        SetUserLists({{"VALUSER_LSTSEL", kSel},
                      {"VALUSER_LSTSXC", kProtected},
                      {"VALUSER_LSTSYC", 0x4},
                      {"VALUSER_LSTPIL", 0x8},
                      {"VALUSER_LSTPID", 0x10}});
        mds->Watch("TAB_MDS", "VALSETMDS");
    }

    void SetTable(const std::vector<uint16_t>& words) { host.calibset.At("TAB_MDS").value = words; }
    std::vector<uint16_t> Table() { return Words("TAB_MDS"); }
    std::string Caption() { return std::get<std::string>(host.calibset.At("CAP_MDS").value); }
    std::vector<int32_t> Marks() const
    {
        std::vector<int32_t> marks;
        for (const auto& request : host.log.Of(ACT_SET_ERROR_MARK, "TAB_MDS"))
            marks.push_back(request.payload.integer);
        return marks;
    }

    host::Module* mds = nullptr;
};

} // namespace mdstest
